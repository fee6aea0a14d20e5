// The widget and scroll events keep the rules of the engine's one event type.

#include "engine/ui/ui_event.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/scroll_rect.h"
#include "support/event_contract.h"

namespace engine {
namespace {

// Adapters with the same four static members, Event, Add, Remove and Invoke, let one set of
// contract tests run on different event classes. The wrapped callback ignores the event's
// argument, so the value sent does not matter.
struct UiRuntime {
  using Event = UiEvent<int>;
  static UiListenerId Add(Event& e, std::function<void()> fn) {
    return e.AddListener([fn](int) { fn(); });
  }
  static void Remove(Event& e, UiListenerId id) { e.RemoveListener(id); }
  static void Invoke(Event& e) { e.Invoke(1); }
};
// Same event type as UiRuntime, but through the persistent listener calls.
struct UiPersistent {
  using Event = UiEvent<int>;
  static UiListenerId Add(Event& e, std::function<void()> fn) {
    return e.AddPersistentListener([fn](int) { fn(); });
  }
  static void Remove(Event& e, UiListenerId id) { e.RemovePersistentListener(id); }
  static void Invoke(Event& e) { e.Invoke(1); }
};
struct Scroll {
  using Event = ScrollEvent<Vector2>;
  static Connection Add(Event& e, std::function<void()> fn) {
    return e.Connect([fn](Vector2) { fn(); });
  }
  // The connection removes itself, so the event is not needed here.
  static void Remove(Event&, Connection c) { c.Disconnect(); }
  static void Invoke(Event& e) { e.Invoke({}); }
};

}  // namespace
}  // namespace engine

using UiEvents = ::testing::Types<engine::UiRuntime, engine::UiPersistent, engine::Scroll>;
// Each type in the list gets its own run of the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Ui, EventContract, UiEvents);
