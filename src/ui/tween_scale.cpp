/*
 * Interpolates unclamped and writes the local scale; _value is updated even when there is no
 * transform to write.
 */
#include "ui/tween_scale.h"

namespace Veltrane::TesselonEngine::Tween {

void ScaleTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction, false));
}

void ScaleTween::Apply(engine::Vector3 scale) {
  _value = scale;
  if (engine::Transform* t = GetTransform()) t->SetLocalScale(scale);
}

}  // namespace Veltrane::TesselonEngine::Tween
