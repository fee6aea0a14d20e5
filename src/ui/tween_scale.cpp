#include "ui/tween_scale.h"

namespace Veltrane::TesselonEngine::Tween {

void ScaleTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  float t = Factor(value, false);
  Apply(a + (b - a) * t);
}

void ScaleTween::Apply(engine::Vector3 scale) {
  _value = scale;
  if (engine::Transform* t = GetTransform()) t->SetLocalScale(scale);
}

}  // namespace Veltrane::TesselonEngine::Tween
