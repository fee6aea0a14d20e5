#pragma once
// TweenEvent: a list of listeners with one call signature, for the tween components' progress,
// value and colour events. Invoke walks a snapshot, so a listener may add or remove listeners
// (itself included) while it runs: one removed is not called again, even later in the same pass;
// one added is first called by the next Invoke. Listeners capture whoever subscribed, so a copy of
// an event (a cloned component) starts with none.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Veltrane::TesselonEngine::Tween {

template <class... Args>
class TweenEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;  // 0 is never a listener

  TweenEvent() = default;
  TweenEvent(const TweenEvent&) {}
  TweenEvent& operator=(const TweenEvent&) {
    RemoveAllListeners();
    return *this;
  }

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    auto slot = std::make_shared<Slot>(Slot{std::move(listener), false});
    ListenerId id = nextId_++;
    entries_.push_back({id, std::move(slot)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id != id) continue;
      it->slot->removed = true;
      entries_.erase(it);
      return;
    }
  }
  void RemoveAllListeners() {
    for (Entry& e : entries_)
      e.slot->removed = true;
    entries_.clear();
  }
  bool HasListeners() const { return !entries_.empty(); }
  int ListenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) {
    if (entries_.empty()) return;
    std::vector<std::shared_ptr<Slot>> snapshot;
    snapshot.reserve(entries_.size());
    for (const Entry& e : entries_)
      snapshot.push_back(e.slot);
    for (const auto& slot : snapshot) {
      if (!slot->removed) slot->fn(args...);
    }
  }

 private:
  struct Slot {
    Listener fn;
    bool removed = false;
  };
  struct Entry {
    ListenerId id = 0;
    std::shared_ptr<Slot> slot;
  };

  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

}  // namespace Veltrane::TesselonEngine::Tween
