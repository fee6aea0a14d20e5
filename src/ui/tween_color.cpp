#include "ui/tween_color.h"

#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Tween {

void ColorTween::RemapReferences(const engine::HandleRemap& remap) {
  if (!customObjects.has_value()) return;
  for (auto& handle : *customObjects)
    handle = remap.Remap(handle);
}

void ColorTween::OnInitialized() {
  graphics_ = DoParse(customObjects, propagate, GetGameObject());
  if (!graphics_.empty()) _value = graphics_.front().GetColor();
}

void ColorTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  float t = Factor(value, true);
  Apply(
      {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

void ColorTween::Apply(engine::Color color) {
  _value = color;
  if (OnColorUpdate.HasListeners()) OnColorUpdate.Invoke(color);
  for (Graphics& g : graphics_)
    g.SetColor(color, changeAlpha);
}

}  // namespace Veltrane::TesselonEngine::Tween
