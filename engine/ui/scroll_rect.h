#pragma once
// ScrollRect: drags a content rect inside a viewport rect. Drags come from the event system
// (begin drag, drag, end drag on this object or bubbled up from a child without drag handlers);
// the rest runs in OnLateFrame: inertia after a release, the elastic pull back inside the bounds,
// and onValueChanged whenever the content or the bounds moved since the last frame.
//
// Positions are in the viewport's local units. Normalised position is 0 at the left / bottom and 1
// at the right / top of the scrollable range; beyond [0, 1] while the content is pulled past an
// edge. Time is unscaled frame time, so a paused game still scrolls; with a fixed frame step every
// value is a pure function of the frames run.
//
// Inertia: velocity is multiplied by decelerationRate per second and snaps to 0 below 1 unit/s.
// Elastic: past an edge the content follows the finger with a rubber-band resistance and, once
// released, springs back in about `elasticity` seconds, landing exactly on the edge.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The scroll events: engine::Event under the names the views use.
template <class... Args>
class ScrollEvent : public Event<Args...> {
 public:
  using Id = EventListenerId;
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  // The viewport; its own rect when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1.0f;   // units per wheel step

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // Ends inertia and any elastic motion in progress (the content stays where it is).
  void StopMovement() { velocity_ = Vector2::Zero(); }
  bool IsDragging() const { return dragging_; }

  Vector2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
  }
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  // Moves the content to `position` (its anchored position), on the enabled axes only.
  void SetContentAnchoredPosition(Vector2 position);
  // One wheel step of `delta` (y up scrolls the content down), clamped as the movement type says.
  void Scroll(Vector2 delta);

  // The content's and the viewport's bounds in the viewport's local space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  // The normalised position, after every frame in which content or bounds moved.
  ScrollEvent<Vector2> onValueChanged;
  // Drag hooks for the game, after the scroll view's own handling. Subclasses may override the
  // handler methods instead, calling the base.
  ScrollEvent<PointerEventData&> onBeginDrag;
  ScrollEvent<PointerEventData&> onDrag;
  ScrollEvent<PointerEventData&> onEndDrag;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
  void RemapReferences(const HandleRemap& remap) override;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

 private:
  // How far the content must move (on each enabled axis) to sit inside the view, after it has
  // moved by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedPositionOnAxis(float value, int axis);
  bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
  void UpdatePrevData();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Rect prevContentBounds_;
  Rect prevViewBounds_;
  Vector2 prevPosition_;
  bool hasPrevData_ = false;
};

}  // namespace engine
