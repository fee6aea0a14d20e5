#include "ui/tween_alpha.h"

namespace Veltrane::TesselonEngine::Tween {

void AlphaTween::OnInitialized() {
  ParseGraphics();
  if (!graphics_.empty()) _value = graphics_.front().GetAlpha();
}

void AlphaTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void AlphaTween::Apply(float alpha) {
  _value = alpha;
  for (Graphics& g : graphics_)
    g.SetAlpha(alpha);
}

}  // namespace Veltrane::TesselonEngine::Tween
