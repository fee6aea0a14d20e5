/*
 * Turns pointer samples into enter, exit, down, up, click and drag calls on scene objects.
 * ProcessFrame gives the frame's samples to the current system; each one updates the data kept for
 * its pointer id in pointers_, raycasts at the new position and then runs the handlers. An entry
 * lives from a down sample to the matching up or cancel, so a pointer that is not pressed has no
 * state and its moves are ignored. Handlers may change the scene or press again, which is why
 * event data is shared and its targets are handles.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_execution.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {
namespace {

// Activated systems, newest last. The local static is built on first use, so it is ready whichever
// caller comes first.
std::vector<Handle<EventSystem>>& Systems() {
  static std::vector<Handle<EventSystem>> systems;
  return systems;
}

bool ShouldStartDrag(const PointerEventData& data, int threshold) {
  if (!data.useDragThreshold) return true;
  float t = static_cast<float>(threshold);
  // Compares squares to avoid a root: with threshold 10 a move of (6, 8) gives 100 >= 100 and
  // starts the drag. The distance is taken from the press position, so many small moves add up.
  return (data.pressPosition - data.position).SqrMagnitude() >= t * t;
}

// The object itself and its ancestors, nearest first.
std::vector<GameObject*> Chain(GameObject* object) {
  std::vector<GameObject*> chain;
  for (GameObject* o = object; o != nullptr; o = o->Parent())
    chain.push_back(o);
  return chain;
}

}  // namespace

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
  auto& systems = Systems();
  std::erase_if(systems, [](const Handle<EventSystem>& h) { return !h.IsAlive(); });
  // Searching from the back lets the most recently activated system win, with older ones as
  // fallback.
  for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
    if ((*it)->IsActiveAndEnabled()) return it->Get();
  }
  return nullptr;
}

void EventSystem::OnActivated() {
  auto& systems = Systems();
  Handle<EventSystem> self = HandleOf<EventSystem>();
  // Removing an earlier entry first avoids duplicates and moves this system to the end, which
  // makes it the current one.
  std::erase(systems, self);
  systems.push_back(self);
}

void EventSystem::OnDeactivated() {
  // Ends live presses with their up, end-drag and exit calls, so no object is left pressed or
  // hovered.
  CancelAll();
  std::erase(Systems(), HandleOf<EventSystem>());
}

void EventSystem::ProcessFrame() {
  if (EventSystem* current = Current()) current->Process(Input::PointerSamples());
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
  if (!IsActiveAndEnabled()) return;
  // Samples are handled in the given order, so a down and an up within one frame still make a full
  // click.
  for (const PointerSample& sample : samples) {
    switch (sample.phase) {
      case PointerPhase::Down:
        PointerDown(sample);
        break;
      case PointerPhase::Move:
        PointerMove(sample);
        break;
      case PointerPhase::Up:
        PointerRelease(sample, false);
        break;
      case PointerPhase::Cancel:
        PointerRelease(sample, true);
        break;
    }
  }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
  out.clear();
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    for (GraphicRaycaster* r : canvas->GetComponents<GraphicRaycaster>())
      r->Raycast(screenPoint, out);
  }
  // Sorting waits until the raycasters of all active canvases have added their hits; UpdateRaycast
  // then takes the front one as the target.
  GraphicRaycaster::SortResults(out);
}

void EventSystem::UpdateRaycast(PointerEventData& data) {
  std::vector<RaycastResult> hits;
  RaycastAll(data.position, hits);
  // A miss stores an empty result, so a hit from an earlier position is not used again.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// The data belongs to pointers_; do not keep the returned pointer beyond the release of that
// press.
PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() ? it->second.get() : nullptr;
}

// A negative id asks about any pointer. Only pressed pointers have entries, so the answer is false
// when nothing is down.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_) {
    if ((pointerId < 0 || id == pointerId) && data->pointerEnter.IsAlive()) return true;
  }
  return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  selected_ = object != nullptr ? object->GetHandle() : Handle<GameObject>{};
}

// Sends exits and enters only for the part of the hierarchy that changed. Going from button A to
// button B under the same panel exits A and enters B, while the panel and its ancestors hear
// nothing.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  // A null target is not cut short even if the old one is null too: the old object may have died
  // while its ancestors still wait for their exit.
  if (newEnter != nullptr && oldEnter == newEnter) return;
  std::vector<GameObject*> newChain = Chain(newEnter);
  // Exit the old chain up to (not including) the first object both chains share.
  // Deepest first (hovered is kept root first).
  std::vector<Handle<GameObject>> hovered = data.hovered;
  std::vector<Handle<GameObject>> kept;
  for (auto it = hovered.rbegin(); it != hovered.rend(); ++it) {
    GameObject* o = it->Get();
    if (o == nullptr) continue;
    if (std::find(newChain.begin(), newChain.end(), o) != newChain.end()) {
      kept.insert(kept.begin(), *it);
      continue;
    }
    EventExecution::Execute<IPointerExitHandler>(
        o, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
  }
  // Replaced only after the exits, so exit handlers still see the old hover list and pointerEnter.
  data.hovered = kept;
  data.pointerEnter = newEnter != nullptr ? newEnter->GetHandle() : Handle<GameObject>{};
  // Enter the new chain from the shared part downwards, nearest the root first.
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    Handle<GameObject> h = (*it)->GetHandle();
    if (std::find(data.hovered.begin(), data.hovered.end(), h) != data.hovered.end()) continue;
    data.hovered.push_back(h);
    if (GameObject* o = h.Get()) {
      EventExecution::Execute<IPointerEnterHandler>(
          o, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
  }
}

void EventSystem::PointerDown(const PointerSample& sample) {
  // A press on a pointer that never saw its release: end the old press first.
  if (auto it = pointers_.find(sample.pointerId); it != pointers_.end()) {
    std::shared_ptr<PointerEventData> stale = it->second;
    // Ended as cancelled, so the lost press gives up and exit calls but no click.
    Release(*stale, true);
    pointers_.erase(sample.pointerId);
  }
  auto data = std::make_shared<PointerEventData>();
  pointers_[sample.pointerId] = data;
  data->pointerId = sample.pointerId;
  data->position = sample.position;
  data->pressPosition = sample.position;
  data->delta = Vector2::Zero();
  data->eligibleForClick = true;
  data->useDragThreshold = true;
  UpdateRaycast(*data);
  data->pointerPressRaycast = data->pointerCurrentRaycast;
  GameObject* hit = data->pointerCurrentRaycast.GetGameObject();

  HandleEnterExit(*data, hit);

  GameObject* pressed = EventExecution::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(*data); });
  // An object that only handles clicks still becomes the press target, which Release needs in
  // order to click it.
  if (pressed == nullptr) pressed = EventExecution::GetEventHandler<IPointerClickHandler>(hit);

  float now = static_cast<float>(Time::UnscaledTimeSinceStart());
  // Kept apart from the event data, which is dropped at release, so the count survives between
  // presses. Each press is compared with the one before: with a limit of 0.3, presses on one
  // object at 0, 0.2 and 0.4 count 1, 2, 3. Another object, empty space or a longer pause starts
  // again at 1.
  LastPress& last = lastPress_[sample.pointerId];
  Handle<GameObject> pressedHandle =
      pressed != nullptr ? pressed->GetHandle() : Handle<GameObject>{};
  if (pressed != nullptr && last.object == pressedHandle && now - last.time < multiClickTime_)
    ++last.count;
  else
    last.count = 1;
  last.object = pressedHandle;
  last.time = now;
  data->lastPress = pressedHandle;
  data->clickCount = last.count;
  data->clickTime = now;

  // A down handler may already have handed the pointer over; keep what it set.
  if (!data->pointerPress.IsAlive()) data->pointerPress = pressedHandle;
  data->rawPointerPress = hit != nullptr ? hit->GetHandle() : Handle<GameObject>{};
  if (!data->pointerDrag.IsAlive()) {
    // Looked up separately from the press target, so a button can take the press while an ancestor
    // that scrolls takes the drag.
    GameObject* drag = EventExecution::GetEventHandler<IDragHandler>(hit);
    data->pointerDrag = drag != nullptr ? drag->GetHandle() : Handle<GameObject>{};
  }
  if (GameObject* drag = data->pointerDrag.Get()) {
    EventExecution::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(*data); });
  }
}

void EventSystem::PointerMove(const PointerSample& sample) {
  auto it = pointers_.find(sample.pointerId);
  if (it == pointers_.end()) return;  // a move of a pointer pressed before this system existed
  std::shared_ptr<PointerEventData> data = it->second;  // keeps it alive through the handlers
  // The delta has to be taken before position is overwritten; it is the step since the last
  // sample, not since the press.
  data->delta = sample.position - data->position;
  data->position = sample.position;
  UpdateRaycast(*data);
  HandleEnterExit(*data, data->pointerCurrentRaycast.GetGameObject());
  ProcessDrag(*data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving()) return;
  if (!data.dragging) {
    if (data.pointerDrag.Get() == nullptr || !ShouldStartDrag(data, dragThreshold_)) return;
    data.dragging = true;
    // Once a drag has begun this press can no longer click, even if the pointer returns to where
    // it started.
    data.eligibleForClick = false;
    EventExecution::Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                               [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The press target loses the pointer to the drag target.
  GameObject* press = data.pointerPress.Get();
  // If one object is both press and drag target it keeps the press and gets its up call at
  // release. Otherwise it gets it here, and clearing pointerPress prevents a second one.
  if (press != nullptr && !(data.pointerPress == data.pointerDrag)) {
    EventExecution::Execute<IPointerUpHandler>(press,
                                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.pointerPress = {};
    data.rawPointerPress = {};
  }
  // Resolved again, because the begin or up handlers may have destroyed or replaced the drag
  // target.
  if (GameObject* drag = data.pointerDrag.Get()) {
    EventExecution::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::PointerRelease(const PointerSample& sample, bool cancelled) {
  auto it = pointers_.find(sample.pointerId);
  if (it == pointers_.end()) return;
  std::shared_ptr<PointerEventData> data = it->second;
  data->delta = sample.position - data->position;
  data->position = sample.position;
  // Release decides on the click by what lies under the pointer now, so the raycast must be fresh.
  // The last step is not sent as a drag.
  UpdateRaycast(*data);
  Release(*data, cancelled);
  // A handler may have pressed again with the same id; only drop this press's entry.
  if (auto again = pointers_.find(sample.pointerId);
      again != pointers_.end() && again->second == data)
    pointers_.erase(again);
}

// Ends a press in a fixed order: up, click, end drag, exits. A cancel skips only the click.
void EventSystem::Release(PointerEventData& data, bool cancelled) {
  if (GameObject* press = data.pointerPress.Get()) {
    EventExecution::Execute<IPointerUpHandler>(press,
                                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  GameObject* clickHandler = EventExecution::GetEventHandler<IPointerClickHandler>(
      data.pointerCurrentRaycast.GetGameObject());
  // Read again, since an up handler may have destroyed the target. It must equal the click handler
  // under the release point, so pressing one button and lifting over another clicks neither.
  GameObject* press = data.pointerPress.Get();
  if (!cancelled && data.eligibleForClick && press != nullptr && press == clickHandler) {
    EventExecution::Execute<IPointerClickHandler>(
        press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
  data.eligibleForClick = false;
  if (data.dragging) {
    if (GameObject* drag = data.pointerDrag.Get()) {
      EventExecution::Execute<IEndDragHandler>(drag,
                                               [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
  }
  data.dragging = false;
  data.pointerPress = {};
  data.rawPointerPress = {};
  data.pointerDrag = {};
  // A touch that lifts is over nothing any more.
  HandleEnterExit(data, nullptr);
}

void EventSystem::CancelAll() {
  std::map<int, std::shared_ptr<PointerEventData>> live;
  // Emptying pointers_ first means handlers find no live pointers, and nothing they do to the
  // member map can disturb this loop.
  live.swap(pointers_);
  for (auto& [id, data] : live)
    Release(*data, true);
}

}  // namespace engine
