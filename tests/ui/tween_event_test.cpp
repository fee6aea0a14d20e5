// The tween components' events keep the rules of the engine's one event type.

#include "ui/tween_event.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/event_contract.h"

namespace Veltrane::TesselonEngine::Tween {
namespace {

struct TweenEventAdapter {
  using Event = TweenEvent<float>;
  static Event::ListenerId Add(Event& e, std::function<void()> fn) {
    return e.AddListener([fn](float) { fn(); });
  }
  static void Remove(Event& e, Event::ListenerId id) { e.RemoveListener(id); }
  static void Invoke(Event& e) { e.Invoke(0.5f); }
};

}  // namespace
}  // namespace Veltrane::TesselonEngine::Tween

INSTANTIATE_TYPED_TEST_SUITE_P(Tween, EventContract,
                               Veltrane::TesselonEngine::Tween::TweenEventAdapter);
