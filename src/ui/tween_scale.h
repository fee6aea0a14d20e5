#pragma once
// ScaleTween: scales its own object. Unlike the other kinds it does not clamp the curve's factor,
// so a curve that rises above 1 overshoots `to` (a pop).

#include "engine/core/math.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Tween {

class ScaleTween : public TweenBase {
 public:
  ScaleTween() = default;

  // Editor values.
  engine::Vector3 from = engine::Vector3::One();
  engine::Vector3 to = engine::Vector3::One();

  engine::Vector3 AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override {}
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Vector3 scale);

  engine::Vector3 _value = engine::Vector3::One();
};

}  // namespace Veltrane::TesselonEngine::Tween
