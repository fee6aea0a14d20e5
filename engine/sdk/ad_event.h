#pragma once
// A multicast event of the ad-mediation SDK: engine::Event (its rules for changes during a raise
// hold) under the SDK's subscribe and raise names. Main thread only.

#include <cstdint>
#include <utility>

#include "engine/core/event.h"

namespace engine {

using AdSubscription = EventListenerId;  // 0 is never a subscription

template <class... Args>
class AdEvent : public Event<const Args&...> {
 public:
  using Handler = typename Event<const Args&...>::Listener;

  AdSubscription Subscribe(Handler handler) { return this->AddListener(std::move(handler)); }
  bool Unsubscribe(AdSubscription id) { return this->RemoveListener(id); }
  void Raise(const Args&... args) const { this->Invoke(args...); }
  int HandlerCount() const { return this->ListenerCount(); }
};

}  // namespace engine
