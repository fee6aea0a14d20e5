#pragma once
// GameProgressLabel: the top bar's texts: the game's progress in percent ("42%") and its piece
// count ("36 pieces"), rewritten only when they change.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/game_panel.h"

namespace TesselonApp {

class GameProgressLabel : public engine::Component {
 public:
  engine::Handle<Tesselon::Scripts::Menu::Panel::View::GamePanel> gamePanel;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::Text> pieceCountText;

 protected:
  void OnFrame() override;

 private:
  int shownProgress_ = -1;
  int shownCount_ = -1;
};

}  // namespace TesselonApp
