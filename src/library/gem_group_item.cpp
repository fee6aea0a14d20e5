/*
 * Keeps a text equal to the saved balance and turns a tap into an offer to watch an ad. The number
 * is read from SaveAppService again on activation and on each CoinsChanged message, so no copy of
 * it is held here. The bus subscription lasts from OnCreated to OnDisposed.
 */
#include "library/gem_group_item.h"

#include <memory>
#include <string>

#include "game/get_ad_popup.h"
#include "services/save_app_service.h"
#include "startup/app_lovin_max_sdk.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"

namespace Tesselon::Scripts::Menu::Component {

namespace {
using Tesselon::Framework::Messaging::GameMessage;
using Tesselon::Framework::Messaging::MessageBus;
using Tesselon::Framework::Messaging::MessageHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
}  // namespace

void GemGroupItem::OnCreated() {
  if (auto* button = GetComponent<engine::Button>()) {
    clickButton = button->HandleOf<engine::Button>();
    Subscriptions() += button->onClick.Connect([this] { OnClickButton(); });
  }
  // The handler stays in a member because OnDisposed has to pass the same one to Unsubscribe. It
  // captures a handle, so a message that comes after the item is gone is ignored.
  coinsChanged = MessageHandler<>([self = HandleOf<GemGroupItem>()] {
    if (GemGroupItem* item = self.Get()) item->RefrashGemCount();
  });
  MessageBus::Subscribe(GameMessage::CoinsChanged, coinsChanged);
}

void GemGroupItem::OnActivated() {
  RefrashGemCount();
}

void GemGroupItem::OnDisposed() {
  // The handler is still empty if OnCreated has not run, and then there is nothing to unsubscribe.
  if (coinsChanged) MessageBus::Unsubscribe(GameMessage::CoinsChanged, coinsChanged);
}

void GemGroupItem::RefrashGemCount() {
  if (engine::Text* text = txtDiamand.Get())
    text->SetText(std::to_string(Veltrane::TesselonEngine::Services::SaveAppService::GetDiamand()));
}

void GemGroupItem::OnClickButton() {
  auto* ads = AppLovinMaxSDK::instance();
  if (ads == nullptr || !ads->IsRewardedAdReady()) return;
  if (auto* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName))
    popups->OpenOverlay(static_cast<int>(PopupType::GetADPopup),
                        std::make_shared<Panel::Popup::GetADOpenData>());
}

}  // namespace Tesselon::Scripts::Menu::Component
