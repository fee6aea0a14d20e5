/*
 * Keeps a switch's state in isOn_ and its handle's place in position_, which differ during a drag
 * or a slide. Show is the single place that draws them, called by the drag, by each tween step and
 * by SetToggle. Clicks and releases both end in SetToggle, which alone changes isOn_ and raises
 * the event.
 */
#include "services/toggle_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/template.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform_utility.h"

namespace Qalt {

// Listeners, the drag flag and the running slide are left out, so a copy starts with none of them.
// A new editor field must be added to this list by hand.
ToggleSlider::ToggleSlider(const ToggleSlider& other)
    : engine::Component(other),
      handle(other.handle),
      slideArea(other.slideArea),
      background(other.background),
      onColor(other.onColor),
      offColor(other.offColor),
      onLabel(other.onLabel),
      offLabel(other.offLabel),
      animationTime(other.animationTime),
      isOn_(other.isOn_),
      position_(other.position_) {}

void ToggleSlider::RemapReferences(const engine::HandleRemap& remap) {
  handle = remap.Remap(handle);
  slideArea = remap.Remap(slideArea);
  background = remap.Remap(background);
  onLabel = remap.Remap(onLabel);
  offLabel = remap.Remap(offLabel);
}

// An area 100 wide with a handle 40 wide gives 60. A missing part gives 0, which OnDrag checks
// before it divides.
float ToggleSlider::Travel() const {
  const engine::RectTransform* area = slideArea.Get();
  const engine::RectTransform* knob = handle.Get();
  if (area == nullptr || knob == nullptr) return 0.0f;
  return std::max(0.0f, area->GetRect().width - knob->GetRect().width);
}

void ToggleSlider::Show(float position) {
  position_ = engine::mathf::Clamp01(position);
  // With a travel of 60, positions 0, 0.5 and 1 put the handle at -30, 0 and 30 from the anchor.
  if (engine::RectTransform* knob = handle.Get())
    knob->SetAnchoredPositionX((position_ - 0.5f) * Travel());
  if (engine::Graphic* bg = background.Get()) {
    const float t = position_;
    bg->SetColor(
        {offColor.r + (onColor.r - offColor.r) * t, offColor.g + (onColor.g - offColor.g) * t,
         offColor.b + (onColor.b - offColor.b) * t, offColor.a + (onColor.a - offColor.a) * t});
  }
  if (engine::GameObject* label = onLabel.Get()) label->SetActive(isOn_);
  if (engine::GameObject* label = offLabel.Get()) label->SetActive(!isOn_);
}

void ToggleSlider::SetToggle(bool on, bool animate) {
  slide_.Kill();
  const bool changed = on != isOn_;
  isOn_ = on;
  const float end = on ? 1.0f : 0.0f;
  if (animate && animationTime > 0.0f && position_ != end) {
    const auto self = HandleOf<ToggleSlider>();
    // The time shrinks with the distance left: from 0.6 to 1 it is 0.15 * 0.4 = 0.06 s.
    slide_ = engine::tween::To<float>(
                 [self] { return self ? self->position_ : 0.0f; },
                 [self](float p) {
                   if (self) self->Show(p);
                 },
                 end, animationTime * std::abs(end - position_),
                 engine::tween::TweenTarget(this, [self] { return self.IsAlive(); }))
                 .SetEase(engine::tween::Ease::OutQuad);
    Show(position_);  // the labels follow the state at once
  } else {
    Show(end);
  }
  // Raised last, so listeners see the new state; settling back to the same state raises nothing.
  if (changed) OnValueChanged.Invoke(on);
}

void ToggleSlider::OnPointerClick(engine::PointerEventData& /*eventData*/) {
  if (dragging_) return;
  Toggle();
}

void ToggleSlider::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  dragging_ = true;
  // A slide still running would pull the handle away from the pointer.
  slide_.Kill();
}

void ToggleSlider::OnDrag(engine::PointerEventData& eventData) {
  const engine::RectTransform* area = slideArea.Get();
  const float travel = Travel();
  if (area == nullptr || travel <= 0.0f) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                        local)) {
    return;
  }
  // The rect's centre, whatever the area's pivot, is the middle of the travel.
  const float centre = area->GetRect().center().x;
  // With the centre at 0 and a travel of 60, x = 15 gives 0.75; x = 45 gives 1.25, which Show
  // clamps to 1.
  Show((local.x - centre) / travel + 0.5f);
}

void ToggleSlider::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  dragging_ = false;
  // Exactly halfway counts as on.
  SetToggle(position_ >= 0.5f, true);
}

}  // namespace Qalt
