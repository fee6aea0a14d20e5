// The message bus: subscription rules, publish order, a failing handler, handlers that change the
// list while a publish runs, and the payload kind.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/message_bus.h"
#include "support/event_contract.h"

namespace Tesselon::Framework::Messaging {
namespace {

constexpr GameMessage kCoins = GameMessage::CoinsChanged;
const auto kOther = static_cast<GameMessage>(7);

// The bus is reached through static calls, so its lists outlive a single test. Clearing on both
// sides keeps a subscription left by one test from being called in the next.
class MessageBusTest : public ::testing::Test {
 protected:
  void SetUp() override { MessageBus::ClearAll(); }
  void TearDown() override { MessageBus::ClearAll(); }

  // The handler owns a copy of the name but holds a bare pointer to the fixture, so it must be off
  // the bus before the fixture is destroyed; TearDown sees to that.
  MessageHandler<> Recorder(std::string name) {
    return MessageHandler<>([this, name] { calls.push_back(name); });
  }

  std::vector<std::string> calls;
};

TEST_F(MessageBusTest, SubscribingTwiceCallsOnceAndOrderIsSubscriptionOrder) {
  MessageHandler<> a = Recorder("a");
  MessageHandler<> b = Recorder("b");
  MessageBus::Subscribe(kCoins, a);
  MessageBus::Subscribe(kCoins, b);
  MessageBus::Subscribe(kCoins, a);
  MessageHandler<> copyOfA = a;  // a copy is the same handler
  MessageBus::Subscribe(kCoins, copyOfA);
  MessageBus::Subscribe(kCoins, MessageHandler<>());  // empty: ignored

  // Of the five Subscribe calls above, two leave something in the list. Subscribing a again does
  // not move it behind b either, which the order below would reveal.
  MessageBus::Publish(kCoins);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(MessageBus::HandlerCount(kCoins), 2);
}

TEST_F(MessageBusTest, UnsubscribingTheLastHandlerRemovesTheEntry) {
  MessageHandler<> a = Recorder("a");
  MessageHandler<> b = Recorder("b");
  MessageBus::Subscribe(kCoins, a);
  MessageBus::Subscribe(kCoins, b);
  MessageBus::Unsubscribe(kCoins, a);
  MessageBus::Unsubscribe(kOther, b);                   // other message: ignored
  MessageBus::Unsubscribe(kCoins, MessageHandler<>());  // empty: ignored
  // One handler is gone and b is still listed, so the entry must stay until the next removal
  // empties the list.
  EXPECT_TRUE(MessageBus::HasEntry(kCoins));
  MessageBus::Unsubscribe(kCoins, b);
  EXPECT_FALSE(MessageBus::HasEntry(kCoins));

  MessageBus::Publish(kCoins);
  EXPECT_TRUE(calls.empty());
}

TEST_F(MessageBusTest, AThrowingHandlerIsLoggedAndStopsThatPublishOnly) {
  MessageHandler<> first = Recorder("first");
  MessageHandler<> failing([this] {
    calls.push_back("second");
    throw std::runtime_error("counter gone");
  });
  MessageHandler<> third = Recorder("third");
  for (const auto* h : {&first, &failing, &third})
    MessageBus::Subscribe(kCoins, *h);

  engine::LogCapture log;
  EXPECT_NO_THROW(MessageBus::Publish(kCoins));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("counter gone"), std::string::npos);

  // With the throwing handler removed, "third" is reached. That shows the exception ended one
  // publish and left the other subscriptions in place.
  MessageBus::Unsubscribe(kCoins, failing);
  calls.clear();
  MessageBus::Publish(kCoins);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(MessageBusTest, AHandlerRemovingItselfAndItsNeighbourDuringAPublish) {
  MessageHandler<> neighbour = Recorder("neighbour");
  MessageHandler<> late = Recorder("late");
  // Declared before it is given its lambda because the lambda names it. The capture is by
  // reference, so the call sees the assigned handler; a captured copy would still be the empty
  // one.
  MessageHandler<> self;
  self = MessageHandler<>([&] {
    calls.push_back("self");
    MessageBus::Unsubscribe(kCoins, self);
    MessageBus::Unsubscribe(kCoins, neighbour);
    MessageBus::Subscribe(kCoins, late);  // first heard at the next publish
  });
  MessageBus::Subscribe(kCoins, self);
  MessageBus::Subscribe(kCoins, neighbour);

  // The list starts as self, neighbour. The first call removes both and adds late, so neighbour is
  // skipped although it was listed when the publish began, and late has to wait.
  MessageBus::Publish(kCoins);
  EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
  calls.clear();
  MessageBus::Publish(kCoins);
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(MessageBusTest, ClearDuringAPublishSkipsTheRest) {
  MessageHandler<> clearing([this] {
    calls.push_back("clearing");
    MessageBus::ClearAll();
  });
  MessageHandler<> after = Recorder("after");
  MessageBus::Subscribe(kCoins, clearing);
  MessageBus::Subscribe(kCoins, after);
  MessageBus::Publish(kCoins);
  EXPECT_EQ(calls, (std::vector<std::string>{"clearing"}));
  EXPECT_FALSE(MessageBus::HasEntry(kCoins));

  // The same result through Clear, which takes one message and is called here outside a publish.
  MessageBus::Subscribe(kCoins, after);
  MessageBus::Clear(kCoins);
  EXPECT_FALSE(MessageBus::HasEntry(kCoins));
}

TEST_F(MessageBusTest, PayloadHandlersAreKeptApartFromPlainOnes) {
  std::vector<int> amounts;
  // The payload type is part of the handler's type: the int given to Publish must reach the vector
  // through this parameter.
  MessageHandler<int> amount([&](const int& value) { amounts.push_back(value); });
  MessageBus::Subscribe(kOther, amount);

  MessageBus::Publish(kOther, 15);
  MessageBus::Publish(kOther);  // plain publish: the payload handlers are not called
  MessageBus::Publish(kOther, std::string("x"));  // another payload type: nothing
  EXPECT_EQ(amounts, (std::vector<int>{15}));

  engine::LogCapture log;
  MessageHandler<> plain = Recorder("plain");
  MessageBus::Subscribe(kOther, plain);  // mixing kinds is refused
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  // The count is still 1, so the refused handler was not added and the earlier int handler was not
  // displaced.
  EXPECT_EQ(MessageBus::HandlerCount(kOther), 1);
  MessageBus::Unsubscribe(kOther, plain);  // not there: nothing
  MessageBus::Unsubscribe(kOther, amount);
  EXPECT_FALSE(MessageBus::HasEntry(kOther));
}

// The bus itself, for the shared event rules: one message's list.
struct BusList {
  // The object holds no data because the list lives in the static bus. Clearing in the constructor
  // and destructor gives each BusList an empty start, so two of them must not be in use at once.
  BusList() { MessageBus::ClearAll(); }
  ~BusList() { MessageBus::ClearAll(); }
};
struct BusAdapter {
  using Event = BusList;
  // Returns the handler so that the caller can pass it to Remove later; the bus matches copies of
  // a handler, so the returned copy is enough.
  static MessageHandler<> Add(BusList&, std::function<void()> fn) {
    MessageHandler<> handler(std::move(fn));
    MessageBus::Subscribe(kCoins, handler);
    return handler;
  }
  static void Remove(BusList&, const MessageHandler<>& handler) {
    MessageBus::Unsubscribe(kCoins, handler);
  }
  static void Invoke(BusList&) { MessageBus::Publish(kCoins); }
};

}  // namespace
}  // namespace Tesselon::Framework::Messaging

// Stands outside the namespaces because EventContract is named unqualified here, while the adapter
// needs its full path.
INSTANTIATE_TYPED_TEST_SUITE_P(Bus, EventContract, Tesselon::Framework::Messaging::BusAdapter);
