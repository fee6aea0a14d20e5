#pragma once
// The rules every multicast event of the engine and the game keeps while it is invoked, as one
// typed test suite. Each user instantiates it with an adapter:
//
//   struct Adapter {
//     using Event = ...;                                   // default-constructible
//     static Token Add(Event&, std::function<void()>);     // Token: whatever names a listener
//     static void Remove(Event&, const Token&);
//     static void Invoke(Event&);
//   };
//   using Events = ::testing::Types<Adapter, ...>;
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, EventContract, Events);
// (at namespace scope outside any namespace of the test's own: the suite lives in the global one)

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class Adapter>
class EventContract : public ::testing::Test {
 protected:
  using Event = typename Adapter::Event;
  using Token = decltype(Adapter::Add(std::declval<Event&>(), std::function<void()>{}));

  Token Add(std::function<void()> fn) { return Adapter::Add(*event_, std::move(fn)); }
  void Remove(const Token& token) { Adapter::Remove(*event_, token); }
  void Invoke() { Adapter::Invoke(*event_); }

  std::unique_ptr<Event> event_ = std::make_unique<Event>();
  std::vector<std::string> calls_;
};

TYPED_TEST_SUITE_P(EventContract);

// A listener that removes itself still owns its captures until it returns (a heap string here, so
// a freed one shows under ASan); the others run, and it is gone from the next Invoke.
TYPED_TEST_P(EventContract, ListenerRemovingItselfRunsToTheEnd) {
  auto self = std::make_shared<typename TestFixture::Token>();
  const std::string long_name(64, 's');
  this->Add([this] { this->calls_.push_back("first"); });
  *self = this->Add([this, self, long_name] {
    this->Remove(*self);
    this->calls_.push_back(long_name.substr(0, 4) + " after removal");
  });
  this->Add([this] { this->calls_.push_back("last"); });

  this->Invoke();
  EXPECT_EQ(this->calls_, (std::vector<std::string>{"first", "ssss after removal", "last"}));
  this->calls_.clear();
  this->Invoke();
  EXPECT_EQ(this->calls_, (std::vector<std::string>{"first", "last"}));
  *self = {};  // a token that owns its listener (a bus handler) would otherwise keep it forever
}

// A listener removed by an earlier one is skipped in the same Invoke; one added during an Invoke
// is first called by the next.
TYPED_TEST_P(EventContract, ChangesDuringInvokeApplyFromTheRightCall) {
  typename TestFixture::Token later{};
  bool added = false;
  this->Add([this, &later, &added] {
    this->calls_.push_back("remover");
    this->Remove(later);
    if (!added) {
      added = true;
      this->Add([this] { this->calls_.push_back("added"); });
    }
  });
  later = this->Add([this] { this->calls_.push_back("removed"); });

  this->Invoke();
  EXPECT_EQ(this->calls_, (std::vector<std::string>{"remover"}));
  this->calls_.clear();
  this->Invoke();
  EXPECT_EQ(this->calls_, (std::vector<std::string>{"remover", "added"}));
}

REGISTER_TYPED_TEST_SUITE_P(EventContract, ListenerRemovingItselfRunsToTheEnd,
                            ChangesDuringInvokeApplyFromTheRightCall);
