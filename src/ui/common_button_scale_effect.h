#pragma once
// ButtonScaleEffect: press feedback. Pressing shrinks the object to pressedScale of its resting
// scale; releasing plays `soundName` and grows it back; leaving it grows it back in silence. With
// enableDragThreshold, a release that has moved dragThreshold pixels or more from the press is a
// drag, not a tap, and plays no sound.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

class ButtonScaleEffect : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler {
 public:
  // Editor values.
  bool enableScale = true;
  float pressedScale = 0.9f;
  float duration = 0.1f;
  engine::tween::Ease easeIn = engine::tween::Ease::OutQuad;
  engine::tween::Ease easeOut = engine::tween::Ease::InQuad;
  bool enableDragThreshold = false;
  float dragThreshold = 5.0f;
  std::string soundName = "click";

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  engine::Vector3 OriginalScale() const { return originalScale; }

  std::unique_ptr<engine::Component> Clone() const override {
    auto copy = std::make_unique<ButtonScaleEffect>(*this);
    copy->scaleTween = {};
    return copy;
  }

 protected:
  // The resting scale is read at creation too, so a press that comes before the first frame
  // never shrinks the button towards a zero scale.
  void OnCreated() override;
  void OnStarted() override;

 private:
  void ScaleTo(engine::Vector3 scale, engine::tween::Ease ease);

  engine::Vector3 originalScale = engine::Vector3::One();
  engine::Vector2 pointerDownPosition;
  engine::tween::Tween scaleTween;
};
