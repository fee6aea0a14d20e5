#pragma once
// GameplayMenuController: the built-in gameplay canvas, which plays the built-in catalogue's
// puzzles. It registers under the gameplay canvas name, so a scene holds either it or the app's
// own gameplay canvas, never both.
//
// StartPuzzle cuts the puzzle, applies the stored gameplay options (free snap, rotation,
// shuffling) to the board and starts it, with the save of that puzzle and preset when asked and
// when it fits. A completion deletes the save and shows the next button after
// PlayNextPuzzleDelay; the next button starts a random built-in puzzle.
//
// Saves are named "<puzzle id>-<settings id>" (one per puzzle and preset); the record carries the
// same name as its puzzle id and the preset's id as its settings id.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/catalogue/puzzle_overlay.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_settings.h"
#include "ui/menu_controller.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Menu {

class GameplayMenuController : public MenuController {
 public:
  static inline float PlayNextPuzzleDelay = 1.0f;
  static constexpr const char* kCorruptSaveWarning =
      "Save file points to settings option that is not present on any puzzle. Removing corrupt "
      "save file";

  GameplayMenuController() = default;

  // Editor values.
  engine::Handle<Gameplay::Puzzle> puzzle;
  engine::Handle<engine::Button> nextButton;

  engine::Handle<Gameplay::PuzzleOverlay> puzzleOverlay;
  engine::Handle<engine::CanvasGroup> nextButtonCanvasGroup;
  engine::Handle<Tween::TweenBase> nextButtonTween;
  Model::PuzzleDataPackage CurrentPuzzle;

  void StartPuzzle(const Model::PuzzleSettingsPackage& puzzlePackage, bool tryLoad);
  void OpenMainMenu();
  void NextButtonOnClick();
  // Whether the next button takes input (it is shown).
  bool NextButtonShown() const;
  // "<puzzle id>-<settings id>" of the game being played; empty before the first.
  std::string CurrentSaveKey() const;

 protected:
  void OnCreated() override;
  void OnDeactivated() override;

 private:
  void OnPuzzleComplete();
  void HideNextButton();
  engine::Routine PlayNext();

  std::string puzzleId_;
  std::string settingsId_;
  engine::RoutineId playNextRoutine_;
};

}  // namespace Veltrane::TesselonEngine::Menu
