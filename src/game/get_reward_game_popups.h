#pragma once
// The game screen's popups hook, for real: the completion reward opens GetRewardPopup (popup 3) on
// the popup canvas with the completion title; nothing when that canvas is not there.

#include "game/game_hooks.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

class GetRewardGamePopups : public IGamePopups {
 public:
  void OpenCompleteRewardPopup(int amount) override;
};

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
