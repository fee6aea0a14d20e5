#pragma once
// EventTrigger: pointer events to lists of callbacks, set per event type. It takes part in event
// routing as a handler of every pointer event type while it is enabled (so it catches the drag of
// a press it took even without a Drag entry, as one component handling the whole pointer would),
// and not at all while disabled: the events then go on up to the next handler.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  using Callback = std::function<void(PointerEventData&)>;
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    std::vector<Callback> callbacks;
  };

  EventTrigger() = default;

  // A copy starts without entries: the callbacks are bound to the original's owners, and the
  // copy's own components add theirs when they are created.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(); }

  // The entries in order; callers may edit or replace them.
  std::vector<Entry>& Triggers() { return triggers_; }
  const std::vector<Entry>& Triggers() const { return triggers_; }
  // Appends an entry with one callback.
  void AddEntry(EventTriggerType type, Callback callback);
  void ClearEntries() { triggers_.clear(); }

  void OnPointerEnter(PointerEventData& e) override { Run(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Run(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Run(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Run(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Run(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(EventTriggerType::EndDrag, e); }

 private:
  // Every callback of every entry of `type`, in order.
  void Run(EventTriggerType type, PointerEventData& eventData);

  std::vector<Entry> triggers_;
};

}  // namespace engine
