#pragma once
// UiEvent<Args...>: the listener list of a widget event (a button's click, a toggle's value).
//
// It has two parts. Persistent listeners are what the scene or a template wires up, as an editor
// would; runtime listeners are added in code. RemoveListener and RemoveAllListeners touch only the
// runtime part, so code can drop its own listeners without unbinding the scene's.
//
// Invoke calls the persistent listeners, then the runtime ones, each in the order added, over a
// snapshot taken when it starts: a listener added during Invoke first hears the next Invoke, and
// one removed during Invoke (by itself or by an earlier listener) is not called after that. A
// listener's function stays alive until its call returns, even when it removes itself.
//
// Copying (cloning a widget) keeps the persistent listeners and drops the runtime ones.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Names one listener of one event; 0 names none.
using UiListenerId = uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : persistent_(CopyOf(other.persistent_)), nextId_(other.nextId_) {}
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) {
      persistent_ = CopyOf(other.persistent_);
      RemoveAllListeners();
      nextId_ = other.nextId_;
    }
    return *this;
  }
  UiEvent(UiEvent&&) = default;
  UiEvent& operator=(UiEvent&&) = default;

  UiListenerId AddPersistentListener(Listener fn) { return Add(persistent_, std::move(fn)); }
  bool RemovePersistentListener(UiListenerId id) { return Remove(persistent_, id); }
  int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }

  UiListenerId AddListener(Listener fn) { return Add(runtime_, std::move(fn)); }
  // False when `id` is not a runtime listener of this event.
  bool RemoveListener(UiListenerId id) { return Remove(runtime_, id); }
  void RemoveAllListeners() {
    for (auto& e : runtime_)
      e->removed = true;
    runtime_.clear();
  }
  int ListenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot;
    snapshot.reserve(persistent_.size() + runtime_.size());
    snapshot.insert(snapshot.end(), persistent_.begin(), persistent_.end());
    snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
    for (const auto& e : snapshot) {
      if (!e->removed && e->fn) e->fn(args...);
    }
  }

 private:
  struct Entry {
    UiListenerId id = 0;
    Listener fn;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  UiListenerId Add(List& list, Listener fn) {
    auto e = std::make_shared<Entry>();
    e->id = ++nextId_;
    e->fn = std::move(fn);
    list.push_back(std::move(e));
    return nextId_;
  }
  static bool Remove(List& list, UiListenerId id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        list.erase(it);
        return true;
      }
    }
    return false;
  }

  // Fresh entries with the same ids and calls, so a removal in a copy never reaches the original.
  static List CopyOf(const List& list) {
    List out;
    out.reserve(list.size());
    for (const auto& e : list)
      out.push_back(std::make_shared<Entry>(Entry{e->id, e->fn, false}));
    return out;
  }

  List persistent_;
  List runtime_;
  UiListenerId nextId_ = 0;
};

}  // namespace engine
