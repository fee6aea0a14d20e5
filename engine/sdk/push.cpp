/*
 * Gives token and message subscriptions one shared id space on top of two separate events, and
 * provides the process-wide messaging SDK. The desktop SDK adds a posted token delivery for each
 * new token handler.
 */
#include "engine/sdk/push.h"

#include "engine/core/main_thread_dispatcher.h"

namespace engine {

namespace {

std::unique_ptr<PushMessagingSdk>& Slot() {
  static std::unique_ptr<PushMessagingSdk> sdk;
  return sdk;
}

}  // namespace

AdSubscription PushEvents::SubscribeTokenReceived(PushTokenHandler handler) {
  const AdSubscription id = ++lastId_;
  // A first token handler followed by a first message handler both get inner id 1 but outer ids 1
  // and 2, so Unsubscribe can tell them apart.
  inner_[id] = token_.Subscribe(std::move(handler));
  isToken_[id] = true;
  return id;
}

AdSubscription PushEvents::SubscribeMessageReceived(PushMessageHandler handler) {
  const AdSubscription id = ++lastId_;
  inner_[id] = message_.Subscribe(std::move(handler));
  isToken_[id] = false;
  return id;
}

bool PushEvents::Unsubscribe(AdSubscription subscription) {
  auto it = inner_.find(subscription);
  if (it == inner_.end()) return false;
  // isToken_ picks the event to remove from, so it must be read before its entry is erased.
  const bool removed =
      isToken_[subscription] ? token_.Unsubscribe(it->second) : message_.Unsubscribe(it->second);
  inner_.erase(it);
  isToken_.erase(subscription);
  return removed;
}

DesktopPushMessagingSdk::DesktopPushMessagingSdk() : alive_(std::make_shared<bool>(true)) {}

AdSubscription DesktopPushMessagingSdk::SubscribeTokenReceived(PushTokenHandler handler) {
  std::weak_ptr<bool> alive = alive_;
  PushTokenHandler copy = handler;
  const AdSubscription id = PushEvents::SubscribeTokenReceived(std::move(handler));
  // Only the new handler hears the token, and only while it is still subscribed.
  MainThreadDispatcher::Main().Post([this, alive, id, copy] {
    // alive is tested first: once it has expired, the captured this is dangling and IsSubscribed
    // must not run.
    if (!alive.expired() && IsSubscribed(id)) copy(kToken);
  });
  return id;
}

PushMessagingSdk& PushMessaging() {
  auto& sdk = Slot();
  if (!sdk) sdk = std::make_unique<DesktopPushMessagingSdk>();
  return *sdk;
}

std::unique_ptr<PushMessagingSdk> SetPushMessaging(std::unique_ptr<PushMessagingSdk> sdk) {
  std::unique_ptr<PushMessagingSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

}  // namespace engine
