#pragma once
// SizeTween: resizes its own object: the RectTransform's size delta when it has one, else the size
// of a sprite renderer on the object (both looked up at initialisation), else nothing.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_renderer.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Tween {

class SizeTween : public TweenBase {
 public:
  SizeTween() = default;

  // Editor values.
  engine::Vector2 from;
  engine::Vector2 to;

  engine::Vector2 AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Vector2 size);

  engine::Handle<engine::RectTransform> rect_;
  engine::Handle<engine::SpriteRenderer> spriteRenderer_;
  engine::Vector2 _value;
};

}  // namespace Veltrane::TesselonEngine::Tween
