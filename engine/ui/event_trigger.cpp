#include "engine/ui/event_trigger.h"

namespace engine {

void EventTrigger::AddEntry(EventTriggerType type, Callback callback) {
  Entry entry;
  entry.eventID = type;
  entry.callbacks.push_back(std::move(callback));
  triggers_.push_back(std::move(entry));
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Callback> calls;
  for (const Entry& entry : triggers_) {
    if (entry.eventID != type) continue;
    calls.insert(calls.end(), entry.callbacks.begin(), entry.callbacks.end());
  }
  // The copies survive a callback that edits the entries or destroys this trigger (freed only at
  // the end of the frame); every callback of the event runs, as one event reaches all listeners.
  for (const Callback& call : calls) {
    if (call) call(eventData);
  }
}

}  // namespace engine
