/*
 * Adjusts the z ends before playing, then writes interpolated Euler angles.
 */
#include "ui/tween_rotation.h"

namespace Veltrane::TesselonEngine::Tween {

void RotationTween::PlayForward(bool resetValue) {
  // From -30 to 90, to.z becomes -270: a 240 degree turn instead of 120. The change stays in the
  // fields.
  if (from.z < 0.0f && to.z > 0.0f) {
    to.z -= 360.0f;
  } else if (from.z > 0.0f && to.z < 0.0f) {
    from.z -= 360.0f;
  }
  TweenBase::PlayForward(resetValue);
}

void RotationTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void RotationTween::Apply(engine::Vector3 euler) {
  _value = euler;
  if (engine::Transform* t = GetTransform()) t->SetLocalEulerAngles(euler);
}

}  // namespace Veltrane::TesselonEngine::Tween
