#pragma once
// GameOverPopup (popup 1): a popup with no behaviour of its own; nothing opens it.

#include <memory>

#include "game/game_overlay_open_data.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class GameOverPopup : public PopupMenu {
 public:
  GameOverPopup() = default;

  std::shared_ptr<Veltrane::TesselonEngine::Gameplay::GameOverlayOpenData> mGameMenuOverlayOpenData;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
