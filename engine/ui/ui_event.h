#pragma once
// UiEvent<Args...>: the listener list of a widget event (a button's click, a toggle's value).
//
// It has two parts. Persistent listeners are what the scene or a template wires up, as an editor
// would; runtime listeners are added in code. RemoveListener and RemoveAllListeners touch only the
// runtime part, so code can drop its own listeners without unbinding the scene's.
//
// Invoke calls the persistent listeners, then the runtime ones, each in the order added, over one
// snapshot: the rules of engine::Event for changes and exceptions during Invoke hold for both.
//
// Copying (cloning a widget) keeps the persistent listeners and drops the runtime ones.

#include <utility>

#include "engine/core/event.h"

namespace engine {

// Names one listener of one event; 0 names none.
using UiListenerId = EventListenerId;

template <class... Args>
class UiEvent {
 public:
  using Listener = typename Event<Args...>::Listener;

  UiEvent() = default;
  UiEvent(const UiEvent& other) { persistent_.AddListenersOf(other.persistent_); }
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) {
      persistent_.RemoveAllListeners();
      persistent_.AddListenersOf(other.persistent_);
      runtime_.RemoveAllListeners();
    }
    return *this;
  }
  UiEvent(UiEvent&&) = default;
  UiEvent& operator=(UiEvent&&) = default;

  UiListenerId AddPersistentListener(Listener fn) { return persistent_.AddListener(std::move(fn)); }
  bool RemovePersistentListener(UiListenerId id) { return persistent_.RemoveListener(id); }
  int PersistentListenerCount() const { return persistent_.ListenerCount(); }

  // A runtime listener; the connection form is for owners that keep it in their Subscriptions().
  Connection Connect(Listener fn) { return runtime_.Connect(std::move(fn)); }
  UiListenerId AddListener(Listener fn) { return runtime_.AddListener(std::move(fn)); }
  // False when `id` is not a runtime listener of this event.
  bool RemoveListener(UiListenerId id) { return runtime_.RemoveListener(id); }
  void RemoveAllListeners() { runtime_.RemoveAllListeners(); }
  int ListenerCount() const { return runtime_.ListenerCount(); }

  void Invoke(Args... args) const {
    Event<Args...>::InvokeInOrder({&persistent_, &runtime_}, args...);
  }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace engine
