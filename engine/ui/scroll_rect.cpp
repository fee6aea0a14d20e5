/*
 * Moves a content rect within a view in response to drags, wheel steps, direct position changes
 * and a per-frame step. Drags, wheel steps and frame motion share CalculateOffset, which measures
 * the gap at the view's edges, and SetContentAnchoredPosition, which drops motion on a disabled
 * axis. While a drag lasts, OnLateFrame derives a velocity from the content's movement, and after
 * release that velocity drives the glide. The frame step ends by comparing bounds and position
 * with the last record and notifies listeners when they differ.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// Below this the elastic spring lands on the edge, so it does not creep (and notify) forever.
constexpr float kElasticLanding = 0.01f;
constexpr float kBoundsNoise = 1e-3f;
// Below this (units per second) inertia and the spring stop.
constexpr float kStopSpeed = 1.0f;

float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

// A critically damped spring towards `target` that never overshoots it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = std::fmax(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) with a cheap fraction: at x = 1 it gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // The two tests agree once the step has passed the target: going from 0 to 10, a result of 10.2
  // becomes 10 and the speed is dropped.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    speed = 0.0f;
  }
  return out;
}

// How much of `overStretch` the content follows while dragged past an edge.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  float sign = overStretch < 0.0f ? -1.0f : 1.0f;
  // Resistance grows with the stretch and the result tends towards viewSize: in a view of 100, a
  // stretch of 100 yields (1 - 1 / 1.55) * 100, about 35.5.
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

// Velocity, drag state, the previous-frame record and the event listeners are left at their
// defaults, so a copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      content_(other.content_),
      viewport_(other.viewport_) {}

void ScrollRect::RemapReferences(const HandleRemap& remap) {
  content_ = remap.Remap(content_);
  viewport_ = remap.Remap(viewport_);
}

void ScrollRect::SetContent(RectTransform* content) {
  content_ = content != nullptr ? content->HandleOf<RectTransform>() : Handle<RectTransform>{};
  // Makes the next OnLateFrame record the new content before it compares, so the switch alone does
  // not raise onValueChanged.
  hasPrevData_ = false;
}

RectTransform* ScrollRect::Viewport() const {
  RectTransform* v = viewport_.Get();
  return v != nullptr ? v : RectOf(this);
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport != nullptr ? viewport->HandleOf<RectTransform>() : Handle<RectTransform>{};
  hasPrevData_ = false;
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* view = Viewport();
  return view != nullptr ? view->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* content = Content();
  RectTransform* view = Viewport();
  if (content == nullptr || view == nullptr) return {};
  Vector2 lo{INFINITY, INFINITY};
  Vector2 hi{-INFINITY, -INFINITY};
  if (content->Parent() == view && content->LocalRotation() == Quaternion::Identity()) {
    // The usual case, content straight under the viewport: local values only, so the bounds are
    // exact and an elastic return lands exactly on the edge.
    Rect r = content->GetRect();
    Vector3 pos = content->LocalPosition();
    Vector3 scale = content->LocalScale();
    Vector2 a{pos.x + r.xMin() * scale.x, pos.y + r.yMin() * scale.y};
    Vector2 b{pos.x + r.xMax() * scale.x, pos.y + r.yMax() * scale.y};
    // A negative scale swaps the edges: at position 0 and scale -1, an x range of 0 to 50 gives
    // a.x = 0 and b.x = -50.
    lo = Vector2::Min(a, b);
    hi = Vector2::Max(a, b);
  } else {
    // Rotated content, or content not directly under the viewport, goes through world space and
    // gets the upright box around its converted corners.
    for (const Vector3& corner : content->GetWorldCorners()) {
      Vector3 p = view->InverseTransformPoint(corner);
      lo = Vector2::Min(lo, {p.x, p.y});
      hi = Vector2::Max(hi, {p.x, p.y});
    }
  }
  // Content smaller than the view is treated as view-sized around its pivot, so it rests where its
  // pivot says (top for a top-pivoted list) instead of being pushed to either edge.
  Rect viewRect = view->GetRect();
  Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float size = Axis(hi, axis) - Axis(lo, axis);
    float excess = Axis(viewRect.size(), axis) - size;
    // For a view from 0 to 100 and content from 60 to 100 with pivot 1, the excess of 60 all goes
    // below: lo becomes 0 and hi stays 100.
    if (excess > 0.0f) {
      float p = Axis(pivot, axis);
      SetAxis(lo, axis, Axis(lo, axis) - excess * p);
      SetAxis(hi, axis, Axis(hi, axis) + excess * (1.0f - p));
    }
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  Vector2 lo = c.min() + delta;
  Vector2 hi = c.max() + delta;
  if (horizontal) {
    // A view of 0 to 100 with content from 20 to 300 gives -20, which closes the gap at the left.
    // One edge per axis is enough, because ContentBounds pads small content to the view's size.
    if (lo.x > v.xMin()) {
      offset.x = v.xMin() - lo.x;
    } else if (hi.x < v.xMax()) {
      offset.x = v.xMax() - hi.x;
    }
  }
  if (vertical) {
    if (hi.y < v.yMax()) {
      offset.y = v.yMax() - hi.y;
    } else if (lo.y > v.yMin()) {
      offset.y = v.yMin() - lo.y;
    }
  }
  // Float noise from the bounds arithmetic is not an overshoot; ignoring it lets a landed spring
  // come to rest instead of nudging the content forever.
  if (std::fabs(offset.x) < kBoundsNoise) offset.x = 0.0f;
  if (std::fabs(offset.y) < kBoundsNoise) offset.y = 0.0f;
  return offset;
}

float ScrollRect::HorizontalNormalizedPosition() const {
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  float hidden = c.width - v.width;
  // With next to nothing hidden the division below would blow up, so the answer is just 0 or 1, by
  // which side the content lies on.
  if (hidden <= kElasticLanding) return v.xMin() > c.xMin() ? 1.0f : 0.0f;
  return (v.xMin() - c.xMin()) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  float hidden = c.height - v.height;
  if (hidden <= kElasticLanding) return v.yMin() > c.yMin() ? 1.0f : 0.0f;
  return (v.yMin() - c.yMin()) / hidden;
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* content = Content();
  if (content == nullptr || !std::isfinite(value)) return;
  Rect c = ContentBounds();
  Rect v = ViewBounds();
  float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
  // Reverses the getters: with a view of 0 to 100, content 300 wide and value 0.25, the content's
  // left edge belongs at -50. The value is not clamped, so 1.2 goes past the edge, and a disabled
  // axis is moved too.
  float wantedMin = Axis(v.min(), axis) - value * hidden;
  float shift = wantedMin - Axis(c.min(), axis);
  if (std::fabs(shift) <= 0.0f) return;
  // The content's world axes match the viewport's (no rotation in lists), so a shift in the
  // viewport's space is a shift of the anchored position scaled by the ratio of their scales.
  Vector3 viewScale = Viewport()->LossyScale();
  Vector3 contentParentScale =
      content->Parent() != nullptr ? content->Parent()->LossyScale() : Vector3::One();
  float ratio = axis == 0 ? viewScale.x / contentParentScale.x : viewScale.y / contentParentScale.y;
  Vector2 pos = content->AnchoredPosition();
  SetAxis(pos, axis, Axis(pos, axis) + shift * ratio);
  content->SetAnchoredPosition(pos);
  // Leftover inertia would carry the content away from the requested place on the next frame.
  SetAxis(velocity_, axis, 0.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = Content();
  if (content == nullptr) return;
  Vector2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

void ScrollRect::Scroll(Vector2 delta) {
  RectTransform* content = Content();
  if (content == nullptr || !IsActiveAndEnabled()) return;
  delta.y = -delta.y;  // wheel up moves the content down
  // With one axis enabled, the larger wheel component drives it: a delta of (3, 1) moves a
  // vertical list by 3 rather than by -1.
  if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
  if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity;
  // The other movement types may pass the edge here; for Elastic, OnLateFrame then springs the
  // content back.
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), eventData.position,
                                                                  local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
      Content() == nullptr) {
    return;
  }
  // If the pointer cannot be mapped into the viewport no drag starts, and later drag and end-drag
  // events are ignored.
  if (!LocalCursor(eventData, pointerStartLocal_)) return;
  contentStartPosition_ = Content()->AnchoredPosition();
  dragging_ = true;
  onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
      !IsActiveAndEnabled() || Content() == nullptr) {
    return;
  }
  Vector2 local;
  if (!LocalCursor(eventData, local)) return;
  RectTransform* content = Content();
  // Measured from the start of the drag rather than from the previous event, so rubber-band
  // resistance does not pile up and the content meets the pointer again on the way back.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  // The offset has just put the content on the edge; Elastic gives part of the overshoot back. In
  // a view of 100, pulling 100 too far leaves it about 35.5 past the edge.
  if (movementType == MovementType::Elastic) {
    Rect v = ViewBounds();
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, v.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, v.height);
  }
  SetContentAnchoredPosition(position);
  onDrag.Invoke(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke(eventData);
}

void ScrollRect::OnActivated() {
  hasPrevData_ = false;
}

void ScrollRect::OnDeactivated() {
  // An end-drag event that arrives after this no longer invokes onEndDrag.
  dragging_ = false;
  velocity_ = Vector2::Zero();
}

void ScrollRect::UpdatePrevData() {
  RectTransform* content = Content();
  prevPosition_ = content != nullptr ? content->AnchoredPosition() : Vector2::Zero();
  prevContentBounds_ = ContentBounds();
  prevViewBounds_ = ViewBounds();
  hasPrevData_ = true;
}

void ScrollRect::OnLateFrame() {
  RectTransform* content = Content();
  if (content == nullptr) return;
  if (!hasPrevData_) UpdatePrevData();
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::Zero());
  // Content at rest inside its bounds skips the whole step, as does a frame with no elapsed time.
  if (!dragging_ && dt > 0.0f && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float off = Axis(offset, axis);
      float speed = Axis(velocity_, axis);
      float p = Axis(position, axis);
      // The spring works even with inertia off, and starts from the current velocity. Each axis
      // chooses for itself, so one can spring back while the other glides.
      if (movementType == MovementType::Elastic && off != 0.0f) {
        p = SmoothDamp(p, p + off, speed, elasticity, dt);
        // Land exactly on the edge once the spring has all but arrived.
        if (std::fabs(Axis(offset, axis) - (p - Axis(position, axis))) < kElasticLanding) {
          p = Axis(position, axis) + off;
          speed = 0.0f;
        }
      } else if (inertia) {
        // The power of dt keeps the decay independent of the frame rate: at 0.135, two half-second
        // steps keep about 0.367 each, which is 0.135 together.
        speed *= std::pow(decelerationRate, dt);
        if (std::fabs(speed) < kStopSpeed) speed = 0.0f;
        p += speed * dt;
      } else {
        speed = 0.0f;
      }
      SetAxis(velocity_, axis, speed);
      SetAxis(position, axis, p);
    }
    if (!horizontal) velocity_.x = 0.0f;
    if (!vertical) velocity_.y = 0.0f;
    if (movementType == MovementType::Clamped) {
      // The new position is not applied yet, so the pending step is passed as the delta. An axis
      // that hits an edge loses its speed instead of pushing against it every frame.
      Vector2 clamp = CalculateOffset(position - content->AnchoredPosition());
      position += clamp;
      if (clamp.x != 0.0f) velocity_.x = 0.0f;
      if (clamp.y != 0.0f) velocity_.y = 0.0f;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    Vector2 fresh = (content->AnchoredPosition() - prevPosition_) / dt;
    // Blending evens out jerky frames: at 60 frames per second velocity moves a sixth of the way
    // to the fresh value, and from 0.1 seconds up it takes that value outright.
    velocity_ = Vector2::Lerp(velocity_, fresh, mathf::Clamp01(dt * 10.0f));
  }
  if (ContentBounds() != prevContentBounds_ || ViewBounds() != prevViewBounds_ ||
      content->AnchoredPosition() != prevPosition_) {
    // Recorded before the listeners run, so content that a listener moves counts as a change on
    // the next frame and notifies again.
    UpdatePrevData();
    onValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace engine
