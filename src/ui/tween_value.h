#pragma once
// ValueTween: animates no property, only reports the value to its listeners: `onValue` (editor
// bound) first, then `_onValue` (code side). StopTween(true) reports 0, not `from`.

#include "ui/tween_base.h"
#include "ui/tween_event.h"

namespace Veltrane::TesselonEngine::Tween {

class ValueTween : public TweenBase {
 public:
  ValueTween() = default;

  // Editor values.
  float from = 0.0f;
  float to = 1.0f;
  TweenEvent<float> onValue;
  TweenEvent<float> _onValue;

  float AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(0.0f); }
  void OnInitialized() override {}
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(float value);

  float _value = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Tween
