/*
 * Passes a completion reward on to GetRewardPopup as open data; nothing is paid here, since the
 * stars are added when the player picks a button there.
 */
#include "game/get_reward_game_popups.h"

#include <memory>

#include "game/get_reward_popup.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

void GetRewardGamePopups::OpenCompleteRewardPopup(int amount) {
  using Tesselon::Scripts::Menu::Panel::Popup::GetRewardOverlayOpenData;
  auto* popups = Menu::MenuController::GetMenuController(
      Tools::Settings::InternalAppSettings::PopupMenuControllerName);
  if (popups == nullptr) return;
  // GetRewardPopup::Open casts to this exact data type and closes itself if the cast fails.
  popups->OpenOverlay(static_cast<int>(Menu::PopupType::GetRewardPopup),
                      std::make_shared<GetRewardOverlayOpenData>(
                          amount, GetRewardOverlayOpenData::RewardType::ComplatePuzzle));
}

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
