#pragma once
// RestartGamePopup: popup index 2 (PopupType::RestartGamePopup), asked before a start that would
// discard a saved game. Confirming runs the open data's OnClickRestartGame and closes the popup
// with animation without going back; the close button only closes it.

#include <functional>
#include <memory>

#include "ui/menu_overlay_open_data.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class ResartGameOverlayOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  std::function<void()> OnClickRestartGame;
};

class RestartGamePopup : public PopupMenu {
 public:
  RestartGamePopup() = default;

  // Null when the popup was opened with data of another type.
  std::shared_ptr<ResartGameOverlayOpenData> mGameMenuOverlayOpenData;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  void OnClickedRestartButton();
  void OnClickedCloseButton();
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
