#include "app/scene/banner_drag_handover.h"

#include <cmath>

#include "engine/ui/event_execution.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"

namespace TesselonApp {

void CrossAxisDragHandover::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::ScrollRect* inner = GetComponent<engine::ScrollRect>();
  if (inner == nullptr) return;
  const engine::Vector2 moved = eventData.position - eventData.pressPosition;
  const bool alongInner = inner->horizontal ? std::fabs(moved.x) >= std::fabs(moved.y)
                                            : std::fabs(moved.y) >= std::fabs(moved.x);
  if (alongInner) return;
  engine::GameObject* outer =
      engine::EventExecution::GetEventHandler<engine::IBeginDragHandler>(GetGameObject()->Parent());
  if (outer == nullptr) return;
  // The inner view lets go at once (a pager snaps back to its page); the outer one takes over
  // the pointer as if the drag had begun on it.
  inner->OnEndDrag(eventData);
  eventData.HandOver(outer);
  engine::EventExecution::Execute<engine::IInitializePotentialDragHandler>(
      outer,
      [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
  engine::EventExecution::Execute<engine::IBeginDragHandler>(
      outer, [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
}

}  // namespace TesselonApp
