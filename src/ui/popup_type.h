#pragma once
// PopupType: the index of each popup in the popup canvas controller's overlay list. Callers pass
// the number to OpenOverlay on the popup canvas.

namespace Veltrane::TesselonEngine::Menu {

enum class PopupType : int {
  LibraryCategoryGridPopup = 0,
  GameOverPopup = 1,
  RestartGamePopup = 2,
  GetRewardPopup = 3,
  GetADPopup = 4,
  RewardAnimPopup = 5,
  FavorablePopup = 6,
  ToastPopup = 7,
};

}  // namespace Veltrane::TesselonEngine::Menu
