#include "ui/tween_color.h"

namespace Veltrane::TesselonEngine::Tween {

void ColorTween::OnInitialized() {
  ParseGraphics();
  if (!graphics_.empty()) _value = graphics_.front().GetColor();
}

void ColorTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  Apply(engine::Color::Lerp(a, b, Factor(value, true)));
}

void ColorTween::Apply(engine::Color color) {
  _value = color;
  if (OnColorUpdate.HasListeners()) OnColorUpdate.Invoke(color);
  for (Graphics& g : graphics_)
    g.SetColor(color, changeAlpha);
}

}  // namespace Veltrane::TesselonEngine::Tween
