#pragma once
// PuzzleOverlay: the built-in gameplay canvas's one screen (its default overlay): the board, the
// pieces tray, the viewport, a back button, the reference picture and its toggle, a piece-order
// button and the progress label.
//
// Every piece locked into its cell counts (piecesInSpot), from the player or from a restored
// save, so a resumed game starts at its saved progress; the player's lock of the last piece
// raises OnPuzzleComplete and runs PuzzleComplete. A piece locked while turned is set upright:
// the finished picture never shows a turned piece.
//
// With rotation on, a tap on a loose piece that is in no cluster turns it a quarter clockwise
// (origin Player): the pieces start turned, and this is how the player turns them back.
//
// Saving writes under the save key of CurrentSaveKey (the controller's puzzle id and preset):
// on back, on pause and on quitting, only with progress and with a piece out of the tray.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "game/catalogue/puzzle_image.h"
#include "game/catalogue/puzzle_image_toggle.h"
#include "game/catalogue/puzzle_progress_widget.h"
#include "game/puzzle_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_events.h"
#include "ui/menu_overlay.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Menu {
class GameplayMenuController;
}  // namespace Veltrane::TesselonEngine::Menu

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleOverlay : public Menu::MenuOverlay {
 public:
  // A press and release closer than this (screen pixels) is a tap.
  static constexpr float kTapDistance = 12.0f;

  PuzzleOverlay() = default;

  // Editor values.
  engine::Handle<Puzzle> puzzle;
  engine::Handle<PuzzlePiecesPanel> puzzlePiecesPanel;
  engine::Handle<PuzzlePanel> puzzlePanel;
  engine::Handle<PuzzleImage> puzzleImage;
  std::vector<engine::Handle<Tween::TweenBase>> animations;
  engine::Handle<PuzzleProgressWidget> puzzleProgressWidget;
  engine::Handle<engine::Button> backButton;
  engine::Handle<PuzzleImageToggle> puzzleImageToggle;
  engine::Handle<engine::Button> filterPuzzlePiecesButton;

  engine::Rect worldRect;
  PuzzleEvent<> OnPuzzleComplete;

  // The save file's name for the game being played; set by the controller. Empty: no saving.
  std::function<std::string()> CurrentSaveKey;

  Menu::GameplayMenuController* GameplayController() const;
  int PiecesInSpot() const { return piecesInSpot; }
  void SetPiecesInSpot(int value);
  // Percent of the board's pieces in their cells, truncated; 0 without a puzzle.
  int PuzzleProgress() const;

  // Board and piece handlers.
  void OnPuzzleInitialized(bool reinitialized);
  void OnPuzzlePieceCreated(PuzzlePiece* piece);
  void OnPuzzleClearedValues();
  void OnSnappedToCluster(PuzzlePiece* piece, PuzzlePieceEventOrigin origin);
  void OnPuzzlePieceRotated(PuzzlePiece* piece, PuzzlePieceEventOrigin origin);
  void OnSnappedToGrid(PuzzlePiece* piece, PuzzlePieceEventOrigin origin);

  void SaveGame();
  void SaveAndQuit();
  void FilterPuzzlePieces();
  void PuzzleComplete();
  void OnBack() override;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuitting() override;

 private:
  void OnPieceReleased(engine::PointerEventData& eventData, PuzzlePiece* piece);
  static void PlaySfx(const char* id, float volume);

  engine::Handle<engine::Component> gameplayMenuController;
  int piecesInSpot = 0;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
