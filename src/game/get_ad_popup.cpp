/*
 * Trades one watched ad for a fixed number of stars. OnCreated ties the button to OnClickWatchAd,
 * which hands the payout over as a callback and then closes the popup without waiting for the ad's
 * result.
 */
#include "game/get_ad_popup.h"

#include "game/get_reward_hooks.h"
#include "services/message_bus.h"
#include "services/save_app_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

using Framework::Messaging::GameMessage;
using Framework::Messaging::MessageBus;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

void GetADPopup::OnCreated() {
  if (engine::Button* button = wacthAdButton.Get()) {
    // The handler captures this, so its connection is kept with the popup's subscriptions and must
    // not outlive the popup.
    Subscriptions() += button->onClick.Connect([this] { OnClickWatchAd(); });
  }
}

void GetADPopup::Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) {
  PopupMenu::Open(std::move(data));
}

void GetADPopup::OnClickWatchAd() {
  // The reward may come after this popup is gone, so it holds nothing of it.
  RewardPopupHooks::ShowRewardedAd(
      "OnButtonTipClicked",
      [] {
        // Added before the message goes out, so that a listener reading the balance on
        // CoinsChanged finds the stars included.
        SaveAppService::AddDiamand(RewardStars);
        MessageBus::Publish(GameMessage::CoinsChanged);
      },
      RewardPopupHooks::TimingType::home_free_diamonds);
  if (auto* popups =
          MenuController::GetMenuController(InternalAppSettings::PopupMenuControllerName)) {
    popups->CloseOverlay(this, true);
  }
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
