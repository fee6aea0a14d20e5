#pragma once
// GemGroupItem: the star counter of the library screens. It shows the star balance, follows
// CoinsChanged on the message bus, and a tap offers the watch-an-ad popup when a rewarded ad is
// ready (otherwise nothing happens).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/message_bus.h"

namespace Tesselon::Scripts::Menu::Component {

class GemGroupItem : public engine::Component {
 public:
  // Editor values.
  engine::Handle<engine::Text> txtDiamand;

  void RefrashGemCount();
  void OnClickButton();

 protected:
  void OnCreated() override;
  void OnActivated() override;
  void OnDisposed() override;

 private:
  engine::Handle<engine::Button> clickButton;
  Tesselon::Framework::Messaging::MessageHandler<> coinsChanged;
};

}  // namespace Tesselon::Scripts::Menu::Component
