#pragma once
// The gameplay canvas (piece-count chooser and game screen). At creation it also measures the
// board area: its own rectangle in world space, which the game screen reads.

#include <functional>

#include "engine/core/math.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::MenuControllers {

class GameMenuController : public Veltrane::TesselonEngine::Menu::MenuController {
 public:
  GameMenuController() = default;

  // The board's settings table lives above this library; whoever owns it installs the sink.
  static inline std::function<void(const engine::Rect&)> puzzlePanelRectSink;
  // The board area measured by the last gameplay canvas created.
  static engine::Rect LastPuzzlePanelRect() { return lastPuzzlePanelRect; }

 protected:
  void OnCreated() override;

 private:
  static inline engine::Rect lastPuzzlePanelRect;
};

}  // namespace Tesselon::Scripts::Menu::MenuControllers
