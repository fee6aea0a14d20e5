/*
 * Tests events and the two ways to end a subscription: by the id that adding a listener returns,
 * and by a connection object that can be held in a group and ends with it. It covers connections
 * that outlive their event, groups that shed ended entries, listeners that throw, and components
 * whose subscriptions end on disposal. Two small adapters give both ways the same shape, so that
 * one shared set of typed tests runs against each.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/event_contract.h"

namespace engine {
namespace {

struct EventById {
  using Event = engine::Event<>;
  static EventListenerId Add(Event& e, std::function<void()> fn) { return e.AddListener(fn); }
  static void Remove(Event& e, EventListenerId id) { e.RemoveListener(id); }
  static void Invoke(Event& e) { e.Invoke(); }
};
struct EventByConnection {
  using Event = engine::Event<>;
  static Connection Add(Event& e, std::function<void()> fn) { return e.Connect(fn); }
  // The event is not needed: a connection knows by itself what it belongs to.
  static void Remove(Event&, Connection c) { c.Disconnect(); }
  static void Invoke(Event& e) { e.Invoke(); }
};
using Calls = std::vector<std::string>;

TEST(EventTest, ConnectionsEndWithTheirHolderAndOutliveTheirEvent) {
  Event<int> event;
  Calls calls;
  Connection kept = event.Connect([&](int v) { calls.push_back("kept " + std::to_string(v)); });
  {
    // The inner block ends this holder before the second Invoke, so "scoped 2" must not appear.
    Connections scope;
    scope += event.Connect([&](int v) { calls.push_back("scoped " + std::to_string(v)); });
    scope += Connection();  // an empty connection is not held
    EXPECT_EQ(scope.Count(), 1);
    event.Invoke(1);
  }
  event.Invoke(2);
  EXPECT_EQ(calls, (Calls{"kept 1", "scoped 1", "kept 2"}));
  EXPECT_TRUE(kept.Connected());
  EXPECT_EQ(event.ListenerCount(), 1);

  // A copy of the event starts empty; the original keeps its listener.
  Event<int> copy = event;
  EXPECT_EQ(copy.ListenerCount(), 0);
  // An id from the original finds nothing in the copy, and removing it reports false instead of
  // failing.
  EXPECT_FALSE(copy.RemoveListener(kept.Id()));

  auto gone = std::make_unique<Event<int>>();
  Connection late = gone->Connect([](int) {});
  gone.reset();
  EXPECT_FALSE(late.Connected());
  late.Disconnect();  // the event is gone: nothing to do
  // A null function is not subscribed: the connection comes back with id 0.
  EXPECT_EQ(event.Connect(nullptr).Id(), 0u);
}

TEST(EventTest, ConnectionsDropEndedEntriesAndKeepLiveOnes) {
  Event<> kept;
  Event<> removed;
  int keptCalls = 0;
  Connections scope;
  scope += kept.Connect([&] { ++keptCalls; });
  // Each pass adds two connections that end at once, one because its event is destroyed and one
  // because its listeners are removed.
  for (int i = 0; i < 1000; ++i) {
    Event<> shortLived;
    scope += shortLived.Connect([] {});
    scope += removed.Connect([] {});
    removed.RemoveAllListeners();
  }
  // 2001 connections were added and one is alive. A count below 100 shows that the holder drops
  // ended ones as it grows, without fixing when it does so.
  EXPECT_LT(scope.Count(), 100);
  kept.Invoke();
  EXPECT_EQ(keptCalls, 1);
  scope.DisconnectAll();
  kept.Invoke();
  EXPECT_EQ(keptCalls, 1);
  EXPECT_EQ(kept.ListenerCount(), 0);
}

TEST(EventTest, AThrowingListenerStopsThatInvokeAndReachesTheCaller) {
  Event<> event;
  Calls calls;
  event.AddListener([&] { calls.push_back("first"); });
  event.AddListener([&] {
    calls.push_back("thrower");
    throw std::runtime_error("listener failed");
  });
  event.AddListener([&] { calls.push_back("after"); });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"first", "thrower"}));
  // The throw skips the later listener for that Invoke only; none of the three is removed.
  EXPECT_EQ(event.ListenerCount(), 3);
}

// Connects when created and hands the connection to its own subscription holder, so no code here
// has to disconnect it.
class Subscriber : public Component {
 public:
  Subscriber(Event<>& event, Calls& calls) : event_(event), calls_(calls) {}

 protected:
  void OnCreated() override {
    Subscriptions() += event_.Connect([this] { calls_.push_back(Name()); });
  }

 private:
  Event<>& event_;
  Calls& calls_;
};

TEST(EventTest, AComponentsSubscriptionsEndWhenItIsDisposed) {
  // Scene, frame loop and clock are static and may carry state from earlier tests.
  SceneManager::Reset();
  FrameLoop::Reset();
  Time::Reset();
  FixedStepRunner runner;
  Event<> event;
  Calls calls;
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Subscriber>(event, calls);
  GameObject::Create("b")->AddComponent<Subscriber>(event, calls);
  event.Invoke();
  Destroy(a);
  event.Invoke();  // marked, not yet disposed: still subscribed
  runner.RunFrames(1);
  event.Invoke();
  // Two Invokes reach both objects, the second because destruction waits for the frame; the third
  // finds only "b".
  EXPECT_EQ(calls, (Calls{"a", "b", "a", "b", "b"}));
  EXPECT_EQ(event.ListenerCount(), 1);
  // Disposes "b" while the event and the list it refers to are still in scope.
  SceneManager::Reset();
  FrameLoop::Reset();
  EXPECT_EQ(event.ListenerCount(), 0);
}

}  // namespace
}  // namespace engine

using CoreEvents = ::testing::Types<engine::EventById, engine::EventByConnection>;
// Stands outside the engine namespace because gtest's typed suite macros must be used in the
// namespace where the suite was defined.
INSTANTIATE_TYPED_TEST_SUITE_P(Core, EventContract, CoreEvents);
