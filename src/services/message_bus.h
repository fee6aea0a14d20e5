#pragma once
// MessageBus: a static publish-and-subscribe table, one multicast list per GameMessage. Main
// thread only; handlers run synchronously inside Publish, in subscription order.
//
// A handler is a MessageHandler (no argument) or a MessageHandler<T> (one payload of type T). Its
// identity is the handler object: copies of one handler are the same handler, so the subscriber
// keeps the object it subscribed and unsubscribes with it. One message holds handlers of one kind
// only; subscribing a handler of another kind is refused with an error line.
//
// Publish walks a snapshot of the list: a handler subscribed during a publish is first called by
// the next one, and a handler unsubscribed during a publish is not called again, even later in
// the same publish. A handler that throws has its error logged; the handlers after it are skipped
// for that publish and the error never reaches the publisher.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "services/game_message.h"

namespace Tesselon::Framework::Messaging {

namespace detail {
struct BusTarget {
  virtual ~BusTarget() = default;
};
// One subscription: cleared by Unsubscribe, so a publish under way skips it.
struct BusSlot {
  std::shared_ptr<BusTarget> target;
  bool live = true;
};
}  // namespace detail

template <class... Payload>
class BasicMessageHandler {
  static_assert(sizeof...(Payload) <= 1, "a handler takes no payload or one");

 public:
  using Function = std::function<void(const Payload&...)>;

  BasicMessageHandler() = default;
  // An empty function gives an empty handler, which the bus ignores.
  BasicMessageHandler(Function fn)  // NOLINT(google-explicit-constructor): handlers read as lambdas
      : target_(fn ? std::make_shared<Target>(std::move(fn)) : nullptr) {}

  explicit operator bool() const { return target_ != nullptr; }
  bool operator==(const BasicMessageHandler& other) const { return target_ == other.target_; }

 private:
  friend class MessageBus;
  struct Target : detail::BusTarget {
    explicit Target(Function f) : fn(std::move(f)) {}
    Function fn;
  };
  std::shared_ptr<Target> target_;
};

template <class... Payload>
using MessageHandler = BasicMessageHandler<Payload...>;

class MessageBus {
 public:
  template <class... Payload>
  static void Subscribe(GameMessage message, const MessageHandler<Payload...>& handler) {
    if (!handler) return;
    SubscribeEntry(message, typeid(Signature<Payload...>), handler.target_);
  }

  template <class... Payload>
  static void Unsubscribe(GameMessage message, const MessageHandler<Payload...>& handler) {
    if (!handler) return;
    UnsubscribeEntry(message, typeid(Signature<Payload...>), handler.target_);
  }

  static void Publish(GameMessage message) { PublishTo<>(message); }

  template <class T>
  static void Publish(GameMessage message, const T& payload) {
    PublishTo<T>(message, payload);
  }

  static void Clear(GameMessage message);
  static void ClearAll();

  // For tests: handlers subscribed to the message (0 when it has no entry).
  static int HandlerCount(GameMessage message);
  static bool HasEntry(GameMessage message);

 private:
  template <class... Payload>
  struct Signature {};

  struct Entry {
    std::type_index kind = typeid(void);
    std::vector<std::shared_ptr<detail::BusSlot>> handlers;
  };

  static std::map<GameMessage, Entry>& Table();
  static void SubscribeEntry(GameMessage message, std::type_index kind,
                             std::shared_ptr<detail::BusTarget> target);
  static void UnsubscribeEntry(GameMessage message, std::type_index kind,
                               const std::shared_ptr<detail::BusTarget>& target);
  // The entry's handlers when they are of this kind, else nothing.
  static std::vector<std::shared_ptr<detail::BusSlot>> Snapshot(GameMessage message,
                                                                std::type_index kind);
  static void LogHandlerError(GameMessage message, const std::string& details);

  template <class... Payload>
  static void PublishTo(GameMessage message, const Payload&... payload) {
    using Target = typename MessageHandler<Payload...>::Target;
    for (const auto& slot : Snapshot(message, typeid(Signature<Payload...>))) {
      if (!slot->live) continue;
      auto* target = static_cast<Target*>(slot->target.get());
      try {
        target->fn(payload...);
      } catch (const std::exception& error) {
        LogHandlerError(message, error.what());
        return;
      } catch (...) {
        LogHandlerError(message, "unknown error");
        return;
      }
    }
  }
};

}  // namespace Tesselon::Framework::Messaging
