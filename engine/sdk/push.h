#pragma once
// Push messaging as the game sees it: an event with the registration token and an event for each
// received message. A real SDK may raise them on any thread; the stand-ins raise on the main
// thread. Handlers are called from a snapshot (see AdEvent).
//
// PushMessaging() is the SDK the game uses; unless one was installed, the first call opens the
// desktop stand-in (DesktopPushMessagingSdk). Tests install a FakePushMessagingSdk.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/ad_event.h"

namespace engine {

struct PushMessage {
  std::string from;  // the sender
  std::string messageId;
  std::map<std::string, std::string> data;
};

using PushTokenHandler = std::function<void(const std::string& token)>;
using PushMessageHandler = std::function<void(const PushMessage& message)>;

class PushMessagingSdk {
 public:
  virtual ~PushMessagingSdk() = default;
  virtual AdSubscription SubscribeTokenReceived(PushTokenHandler handler) = 0;
  virtual AdSubscription SubscribeMessageReceived(PushMessageHandler handler) = 0;
  virtual bool Unsubscribe(AdSubscription subscription) = 0;
};

// The events of both stand-ins; Raise* calls the handlers.
class PushEvents : public PushMessagingSdk {
 public:
  AdSubscription SubscribeTokenReceived(PushTokenHandler handler) override;
  AdSubscription SubscribeMessageReceived(PushMessageHandler handler) override;
  bool Unsubscribe(AdSubscription subscription) override;

  void RaiseTokenReceived(const std::string& token) const { token_.Raise(token); }
  void RaiseMessageReceived(const PushMessage& message) const { message_.Raise(message); }
  bool IsSubscribed(AdSubscription subscription) const { return inner_.count(subscription) > 0; }
  int TokenHandlerCount() const { return token_.HandlerCount(); }
  int MessageHandlerCount() const { return message_.HandlerCount(); }

 private:
  AdEvent<std::string> token_;
  AdEvent<PushMessage> message_;
  std::map<AdSubscription, bool> isToken_;  // our own ids: both events count from 1
  AdSubscription lastId_ = 0;
  std::map<AdSubscription, AdSubscription> inner_;
};

// The desktop stand-in: hands each new token handler the token "desktop-push-token" in a later
// frame, as a device would after registering; no message ever arrives.
class DesktopPushMessagingSdk : public PushEvents {
 public:
  static constexpr const char* kToken = "desktop-push-token";
  DesktopPushMessagingSdk();
  AdSubscription SubscribeTokenReceived(PushTokenHandler handler) override;

 private:
  std::shared_ptr<bool> alive_;
};

// The test fake: subscriptions are counted, and the test raises tokens and messages itself.
using FakePushMessagingSdk = PushEvents;

PushMessagingSdk& PushMessaging();
// Installs an SDK and hands back the previous one (null if none was open yet).
std::unique_ptr<PushMessagingSdk> SetPushMessaging(std::unique_ptr<PushMessagingSdk> sdk);

}  // namespace engine
