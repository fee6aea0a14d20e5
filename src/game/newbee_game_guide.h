#pragma once
// NewbeeGameGuide: the game screen's guide hook (IGameGuide) on the scene's NewbeeManager; nothing
// when the scene has none.

#include "game/game_hooks.h"
#include "ui/newbee_manager.h"

namespace Veltrane::TesselonEngine::Gameplay {

class NewbeeGameGuide : public Hooks::IGameGuide {
 public:
  void StopNewbeeStep(Hooks::NewbeeStep step) override {
    if (NewbeeManager* guide = NewbeeManager::Instance()) guide->StopNewbeeStep(step);
  }
};

}  // namespace Veltrane::TesselonEngine::Gameplay
