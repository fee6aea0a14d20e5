/*
 * Keeps a value within its range and mirrors it in the anchors of a fill and a handle rect.
 * Setters and pointer input go through Set, which clamps, stores, updates the visuals and only
 * then notifies, and does nothing when the clamped value is unchanged. A press or drag is turned
 * into a fraction of the rect around the handle or fill, flipped for reversed directions, and
 * mapped onto the range.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

float& AxisOf(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

void Slider::RemapReferences(const HandleRemap& remap) {
  Selectable::RemapReferences(remap);
  fillRect_ = remap.Remap(fillRect_);
  handleRect_ = remap.Remap(handleRect_);
}

int Slider::Axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::SetMinValue(float v) {
  if (std::isnan(v)) return;
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v)) return;
  maxValue_ = v;
  Set(value_, true);
  // Set returns early when the value itself stays, yet its fraction may have moved: 5 is half of 0
  // to 10 but a quarter of 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  float lo = std::fmin(minValue_, maxValue_);
  float hi = std::fmax(minValue_, maxValue_);
  v = mathf::Clamp(v, lo, hi);
  // In a range of 0.2 to 0.4, 0.3 rounds to 0 and is then clamped to 0.2, so the result need not
  // be whole.
  if (wholeNumbers_) v = std::round(v);
  // Rounding may step outside a range narrower than one.
  return mathf::Clamp(v, lo, hi);
}

float Slider::NormalizedValue() const {
  if (mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
  if (std::isnan(n)) return;
  SetValue(mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  float clamped = ClampValue(v);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect != nullptr ? rect->HandleOf<RectTransform>() : Handle<RectTransform>{};
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect != nullptr ? rect->HandleOf<RectTransform>() : Handle<RectTransform>{};
  UpdateVisuals();
}

void Slider::OnActivated() {
  Selectable::OnActivated();
  // Bypasses Set, so activation does not notify, and the visuals are refreshed even if the value
  // was already in range.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = Axis();
  const float n = NormalizedValue();
  // RightToLeft at 0.25 gives 0.75: the handle sits there and the fill covers 0.75 to 1. On the
  // other axis both rects stretch over their whole parent.
  const float at = Reversed() ? 1.0f - n : n;
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    Image* image = fill->GetGameObject()->GetComponent<Image>();
    if (image != nullptr && image->GetType() == ImageType::Filled) {
      // A filled image gets the unflipped fraction, while its anchors keep spanning the full
      // parent.
      image->SetFillAmount(n);
    } else if (Reversed()) {
      AxisOf(min, axis) = at;
    } else {
      AxisOf(max, axis) = at;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    AxisOf(min, axis) = at;
    AxisOf(max, axis) = at;
    handle->SetAnchors(min, max);
  }
}

// Uses a parent because the handle and fill themselves move with the value. With no parent to
// measure in, UpdateDrag does nothing.
RectTransform* Slider::ClickRect() const {
  if (RectTransform* handle = handleRect_.Get()) {
    if (RectTransform* parent = handle->ParentRectTransform()) return parent;
  }
  if (RectTransform* fill = fillRect_.Get()) {
    if (RectTransform* parent = fill->ParentRectTransform()) return parent;
  }
  return nullptr;
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* rect = ClickRect();
  if (rect == nullptr) return;
  const int axis = Axis();
  Rect r = rect->GetRect();
  float extent = AxisOf(r.size(), axis);
  if (extent <= 0.0f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, local))
    return;
  // Subtracting the grab offset yields the handle's centre: on a rect from -50 to 50, a pointer at
  // 30 that holds the handle 5 right of its centre gives (30 + 50 - 5) / 100 = 0.75.
  float along = AxisOf(local - r.min() - offset_, axis) / extent;
  float t = mathf::Clamp01(along);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!MayDrag(eventData)) return;
  // An offset left from an earlier grab would shift a press beside the handle.
  offset_ = Vector2::Zero();
  RectTransform* handle = handleRect_.Get();
  if (handle != nullptr &&
      RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
    // Keep where on the handle it was grabbed (relative to the handle's centre).
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, local))
      offset_ = local - handle->GetRect().center();
    // Grabbing the handle leaves the value alone until a drag event arrives.
    return;
  }
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A slider follows the finger from the first pixel.
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  // Checked on every event, so a slider that stops being interactable in mid-drag stops following
  // the pointer.
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

}  // namespace engine
