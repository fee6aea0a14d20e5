#include "game/choose_diffcult_restart_game_popup.h"

#include <utility>

namespace Tesselon::Scripts::Menu::Panel::Popup {

void RestartGamePopup::Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) {
  PopupMenu::Open(openData);
  mGameMenuOverlayOpenData = std::dynamic_pointer_cast<ResartGameOverlayOpenData>(openData);
}

void RestartGamePopup::OnClickedRestartButton() {
  // The callback may reopen this popup with other data.
  // Taken, not copied: a second tap while the popup closes restarts nothing.
  const std::shared_ptr<ResartGameOverlayOpenData> data = std::move(mGameMenuOverlayOpenData);
  mGameMenuOverlayOpenData = nullptr;
  if (data != nullptr && data->OnClickRestartGame) data->OnClickRestartGame();
  CloseSelf(false, true);
}

void RestartGamePopup::OnClickedCloseButton() {
  CloseSelf(false, true);
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
