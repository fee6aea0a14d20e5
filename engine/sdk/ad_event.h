#pragma once
// A multicast event of the ad-mediation SDK. Raise walks a snapshot of the handlers taken when it
// starts; a handler unsubscribed during a raise (itself or another) is not called again, and one
// subscribed during a raise is first called by the next raise. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using AdSubscription = uint64_t;  // 0 is never a subscription

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(const Args&...)>;

  AdSubscription Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>();
    entry->id = ++lastId_;
    entry->handler = std::move(handler);
    entries_.push_back(std::move(entry));
    return lastId_;
  }
  bool Unsubscribe(AdSubscription id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id != id) continue;
      (*it)->removed = true;
      entries_.erase(it);
      return true;
    }
    return false;
  }
  void Raise(const Args&... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry->removed && entry->handler) entry->handler(args...);
    }
  }
  int HandlerCount() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    AdSubscription id = 0;
    Handler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  AdSubscription lastId_ = 0;
};

}  // namespace engine
