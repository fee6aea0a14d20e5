#pragma once
// PositionTween: moves its own object. `local` off: the world position. `local` on: the anchored
// position (x, y) when the object has a RectTransform, else the local position. The RectTransform
// is looked up at initialisation.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Tween {

class PositionTween : public TweenBase {
 public:
  PositionTween() = default;

  // Editor values.
  engine::Vector3 from;
  engine::Vector3 to;
  bool local = true;

  // `from` = the anchored position (z 0) when a RectTransform was found, else the local position.
  void FromCurrentPosition();

  engine::Vector3 AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Vector3 position);
  engine::RectTransform* Rect() const { return rect_.Get(); }

  engine::Handle<engine::RectTransform> rect_;
  engine::Vector3 _value;
};

}  // namespace Veltrane::TesselonEngine::Tween
