#pragma once
// TweenEvent: the tween components' progress, value and colour events, an engine::Event (its
// rules for changes during Invoke hold). A copy of an event (a cloned component) starts with no
// listeners, since they capture whoever subscribed.

#include "engine/core/event.h"

namespace Veltrane::TesselonEngine::Tween {

template <class... Args>
class TweenEvent : public engine::Event<Args...> {
 public:
  using ListenerId = engine::EventListenerId;  // 0 is never a listener
};

}  // namespace Veltrane::TesselonEngine::Tween
