#pragma once
// RotationTween: turns its own object through local Euler angles (degrees). PlayForward first
// rewrites the z ends across zero so the turn goes the long way round: from.z < 0 < to.z moves to.z
// down by 360, from.z > 0 > to.z moves from.z down by 360. PlayBackward leaves them alone.

#include "engine/core/math.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Tween {

class RotationTween : public TweenBase {
 public:
  RotationTween() = default;

  // Editor values.
  engine::Vector3 from;
  engine::Vector3 to;

  void PlayForward(bool resetValue) override;

  engine::Vector3 AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override {}
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Vector3 euler);

  engine::Vector3 _value;
};

}  // namespace Veltrane::TesselonEngine::Tween
