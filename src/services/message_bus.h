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
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "services/game_message.h"

namespace Tesselon::Framework::Messaging {

namespace detail {
struct BusTarget {
  virtual ~BusTarget() = default;
};
// One message's handlers: an engine::Event of the message's kind.
struct BusEvent {
  virtual ~BusEvent() = default;
  virtual void Remove(engine::EventListenerId id) = 0;
  virtual void RemoveAll() = 0;
};
template <class... Payload>
struct TypedBusEvent : BusEvent {
  void Remove(engine::EventListenerId id) override { event.RemoveListener(id); }
  void RemoveAll() override { event.RemoveAllListeners(); }
  engine::Event<const Payload&...> event;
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
    SubscribeEntry<Payload...>(message, handler.target_);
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
    std::shared_ptr<detail::BusEvent> handlers;
    // Who is subscribed, in order: a handler's identity is its target.
    std::vector<std::pair<std::shared_ptr<detail::BusTarget>, engine::EventListenerId>> targets;
  };

  static std::map<GameMessage, Entry>& Table();
  // The entry of this message when its handlers are of this kind, else null.
  static Entry* Find(GameMessage message, std::type_index kind);
  static void Erase(std::map<GameMessage, Entry>::iterator it);
  template <class... Payload>
  static void SubscribeEntry(GameMessage message, std::shared_ptr<detail::BusTarget> target);
  static void UnsubscribeEntry(GameMessage message, std::type_index kind,
                               const std::shared_ptr<detail::BusTarget>& target);
  static void LogHandlerError(GameMessage message, const std::string& details);
  static void LogKindRefused(GameMessage message);

  template <class... Payload>
  static void PublishTo(GameMessage message, const Payload&... payload) {
    Entry* entry = Find(message, typeid(Signature<Payload...>));
    if (entry == nullptr) return;
    // Held here: the last handler may unsubscribe and take the entry with it.
    std::shared_ptr<detail::BusEvent> handlers = entry->handlers;
    try {
      static_cast<detail::TypedBusEvent<Payload...>&>(*handlers).event.Invoke(payload...);
    } catch (const std::exception& error) {
      LogHandlerError(message, error.what());
    } catch (...) {
      LogHandlerError(message, "unknown error");
    }
  }
};

template <class... Payload>
void MessageBus::SubscribeEntry(GameMessage message, std::shared_ptr<detail::BusTarget> target) {
  const std::type_index kind = typeid(Signature<Payload...>);
  auto& table = Table();
  auto it = table.find(message);
  if (it == table.end()) {
    Entry fresh;
    fresh.kind = kind;
    fresh.handlers = std::make_shared<detail::TypedBusEvent<Payload...>>();
    it = table.emplace(message, std::move(fresh)).first;
  }
  Entry& entry = it->second;
  if (entry.kind != kind) {
    LogKindRefused(message);
    return;
  }
  for (const auto& [subscribed, id] : entry.targets)
    if (subscribed == target) return;
  using Target = typename MessageHandler<Payload...>::Target;
  auto& event = static_cast<detail::TypedBusEvent<Payload...>&>(*entry.handlers).event;
  const engine::EventListenerId id = event.AddListener(
      [target](const Payload&... payload) { static_cast<Target&>(*target).fn(payload...); });
  entry.targets.emplace_back(std::move(target), id);
}

}  // namespace Tesselon::Framework::Messaging
