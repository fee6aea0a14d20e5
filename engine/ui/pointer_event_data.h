#pragma once
// PointerEventData: one pointer (a touch) from its press to its release. The event system keeps
// one per live pointer and hands the same object to every handler of that press, so a handler may
// keep it (shared_from_this) as the key of a gesture.
//
// pointerPress and pointerDrag are writable: a handler may hand a live pointer to another object
// by setting them; the release then goes to the new pointerPress, and drag and end-drag events to
// the new pointerDrag. Objects are held by handle, so one destroyed mid-press simply stops getting
// events.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class PointerEventData : public std::enable_shared_from_this<PointerEventData> {
 public:
  enum class InputButton { Left, Right, Middle };

  int pointerId = -1;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;  // where it went down
  InputButton button = InputButton::Left;

  RaycastResult pointerCurrentRaycast;  // top-most hit at `position`
  RaycastResult pointerPressRaycast;    // top-most hit at the press

  Handle<GameObject> pointerEnter;          // the object the pointer is over (the hit itself)
  Handle<GameObject> pointerPress;          // the object that took the press (gets up and click)
  Handle<GameObject> rawPointerPress;       // the hit at the press, handler or not
  Handle<GameObject> lastPress;             // the previous press of this pointer id
  Handle<GameObject> pointerDrag;           // the object that gets drag events
  std::vector<Handle<GameObject>> hovered;  // objects that had an enter and no exit yet

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled seconds of the last press

  bool used = false;
  void Use() { used = true; }

  GameObject* PointerPressObject() const { return pointerPress.Get(); }
  GameObject* PointerDragObject() const { return pointerDrag.Get(); }
  GameObject* PointerEnterObject() const { return pointerEnter.Get(); }
  // Hands the press and the drag of this pointer to `object` (null clears them).
  void HandOver(GameObject* object) {
    Handle<GameObject> h = object != nullptr ? object->GetHandle() : Handle<GameObject>{};
    pointerPress = h;
    pointerDrag = h;
  }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
