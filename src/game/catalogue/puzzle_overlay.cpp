/*
 * Connects the board's events to the screen around it: tray, progress label, sounds, reference
 * picture and saving. OnCreated makes the connections, then each piece the board creates is wired
 * in turn. Locks raise piecesInSpot, from which the percentage, the decision to save and the
 * completion test are derived. The player's last lock first notifies the controller and then plays
 * the closing animations.
 */
#include "game/catalogue/puzzle_overlay.h"

#include <cmath>

#include "game/catalogue/gameplay_menu_controller.h"
#include "puzzle/board/board_save_snapshot.h"
#include "puzzle/input/puzzle_piece_interaction.h"
#include "services/audio_service.h"
#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Gameplay {

// The controller's header includes this one, which can only forward-declare the class, so the
// handle is kept as a plain component and cast back here. Null when the overlay belongs to another
// kind of menu.
Menu::GameplayMenuController* PuzzleOverlay::GameplayController() const {
  return dynamic_cast<Menu::GameplayMenuController*>(gameplayMenuController.Get());
}

void PuzzleOverlay::OnCreated() {
  MenuOverlay::OnCreated();
  if (Menu::MenuController* controller = GetMenuController()) {
    if (dynamic_cast<Menu::GameplayMenuController*>(controller) != nullptr)
      gameplayMenuController = controller->GetHandle();
  }
  if (Puzzle* board = puzzle.Get()) {
    Subscriptions() +=
        board->OnPuzzleInitialized.Connect([this](bool again) { OnPuzzleInitialized(again); });
    Subscriptions() += board->OnPuzzlePieceCreated.Connect(
        [this](PuzzlePiece* piece) { OnPuzzlePieceCreated(piece); });
    Subscriptions() += board->OnPuzzleClearedValues.Connect([this] { OnPuzzleClearedValues(); });
  }
  if (engine::Button* back = backButton.Get()) {
    Subscriptions() += back->onClick.Connect([this] { OnBack(); });
  }
  if (PuzzleImageToggle* toggle = puzzleImageToggle.Get()) {
    const auto image = puzzleImage;
    // The listener captures the picture's handle by value and resolves it at each event, so a
    // picture that is gone is skipped.
    toggle->OnStateChanged.AddListener([image](bool state, bool animate) {
      if (PuzzleImage* i = image.Get()) i->SetState(state, animate);
    });
  }
  if (engine::Button* filter = filterPuzzlePiecesButton.Get()) {
    Subscriptions() += filter->onClick.Connect([this] { FilterPuzzlePieces(); });
  }
}

void PuzzleOverlay::OnStarted() {
  MenuOverlay::OnStarted();
  if (engine::RectTransform* rect = GetRect()) {
    const auto corners = rect->GetWorldCorners();  // bottom left, top left, top right, bottom right
    // Opposite corners give the size: bottom left (-5, -3) and top right (5, 3) become a rectangle
    // at (-5, -3), 10 wide and 6 high.
    worldRect = engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                             corners[2].y - corners[0].y);
  }
}

void PuzzleOverlay::SetPiecesInSpot(int value) {
  piecesInSpot = value;
  if (PuzzleProgressWidget* widget = puzzleProgressWidget.Get()) widget->SetValue(PuzzleProgress());
}

// With 36 pieces, 35 in place are 97.2 and give 97. With 150 pieces the first one is 0.67 and
// gives 0, which SaveGame treats as no progress.
int PuzzleOverlay::PuzzleProgress() const {
  const Puzzle* board = puzzle.Get();
  if (board == nullptr || board->PuzzleData == nullptr || board->PuzzleData->polygons.empty())
    return 0;
  const double total = static_cast<double>(board->PuzzleData->polygons.size());
  return static_cast<int>(std::floor(piecesInSpot / total * 100.0));
}

void PuzzleOverlay::OnPuzzleInitialized(bool /*reinitialized*/) {
  Puzzle* board = puzzle.Get();
  if (board == nullptr) return;
  // A board that starts assembled has no pieces to hand to the tray.
  if (!board->startAssembled) {
    if (PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get()) tray->Initialize(board->PuzzlePieces);
  }
  if (PuzzleImage* image = puzzleImage.Get())
    image->SetImage(board->PuzzleTexture, board->PuzzleTextureRect);
  for (const auto& tween : animations) {
    if (Tween::TweenBase* t = tween.Get()) t->PlayForward(false);
  }
  // The count is unchanged, but the percentage also depends on the number of polygons, so the
  // label is written again for this puzzle.
  SetPiecesInSpot(piecesInSpot);
}

void PuzzleOverlay::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  // A new piece may move within the whole overlay, whose rectangle is measured in OnStarted;
  // joining a cluster later narrows this to the panel's rectangle.
  piece->SetRestrictionWorldRect(worldRect);
  using Handler = void (PuzzleOverlay::*)(PuzzlePiece*, PuzzlePieceEventOrigin);
  // Turns a member function into a callback bound to this overlay; the three piece events below
  // share one signature.
  auto forward = [this](Handler handler) {
    return [this, handler](PuzzlePiece* p, PuzzlePieceEventOrigin origin) {
      (this->*handler)(p, origin);
    };
  };
  Subscriptions() +=
      piece->OnSnappedToPuzzleCluster.Connect(forward(&PuzzleOverlay::OnSnappedToCluster));
  Subscriptions() += piece->OnRotated.Connect(forward(&PuzzleOverlay::OnPuzzlePieceRotated));
  Subscriptions() +=
      piece->OnSnappedToPuzzleBoard.Connect(forward(&PuzzleOverlay::OnSnappedToGrid));
  if (auto* interaction = piece->GetComponent<PuzzlePieceInteraction>()) {
    Subscriptions() += interaction->OnPiecePointerUp.Connect(
        [this](engine::PointerEventData& e, PuzzlePiece* p) { OnPieceReleased(e, p); });
  }
}

void PuzzleOverlay::OnPuzzleClearedValues() {
  // The count belongs to one game; carried over, it would make the next puzzle reach its total too
  // early.
  SetPiecesInSpot(0);
}

void PuzzleOverlay::PlaySfx(const char* id, float volume) {
  if (Services::AudioService* audio = Services::AudioService::Instance())
    audio->PlaySfx(id, volume, -1);
}

void PuzzleOverlay::OnSnappedToCluster(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  if (piece == nullptr) return;
  if (const PuzzlePanel* panel = puzzlePanel.Get())
    piece->SetRestrictionWorldRect(panel->OriginalWorldRect);
  // Only the player's own joins are heard, so restoring a save stays silent.
  if (origin == PuzzlePieceEventOrigin::Player) PlaySfx("puzzle-piece-connected", 0.4f);
}

void PuzzleOverlay::OnPuzzlePieceRotated(PuzzlePiece* /*piece*/, PuzzlePieceEventOrigin origin) {
  if (origin == PuzzlePieceEventOrigin::Player) PlaySfx("puzzle-piece-rotate", 0.3f);
}

void PuzzleOverlay::OnSnappedToGrid(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  if (piece == nullptr) return;
  if (piece->Direction != PuzzlePieceDirection::Up)
    piece->RotateTo(PuzzlePieceDirection::Up, true, PuzzlePieceEventOrigin::SaveFile);
  // Counted before the origin test, because restored pieces add to the progress too but must not
  // complete the puzzle.
  SetPiecesInSpot(piecesInSpot + 1);
  const Puzzle* board = puzzle.Get();
  if (origin != PuzzlePieceEventOrigin::Player || board == nullptr || board->PuzzleData == nullptr)
    return;
  if (piecesInSpot < static_cast<int>(board->PuzzleData->polygons.size())) return;
  // The controller deletes the save and starts its delay here, before the closing animations
  // begin.
  OnPuzzleComplete.Invoke();
  PuzzleComplete();
}

// A tap: the press and the release of one pointer, close together, on a piece lying loose.
void PuzzleOverlay::OnPieceReleased(engine::PointerEventData& eventData, PuzzlePiece* piece) {
  const Puzzle* board = puzzle.Get();
  if (piece == nullptr || board == nullptr || !board->PiecesRotationEnabled) return;
  if (piece->State != PuzzlePieceState::Overlay || piece->Cluster != nullptr) return;
  const engine::Vector2 moved = eventData.position - eventData.pressPosition;
  // A drag ends in a release as well, so distance tells them apart: a move of (6, 8) is 10 pixels
  // and turns the piece, (9, 12) is 15 and does not.
  if (moved.Magnitude() > kTapDistance) return;
  // The remainder wraps the last direction round to the first: 3 becomes 0.
  const int next = (static_cast<int>(piece->Direction) + 1) % 4;
  piece->RotateTo(static_cast<PuzzlePieceDirection>(next), false, PuzzlePieceEventOrigin::Player);
}

void PuzzleOverlay::SaveGame() {
  const Puzzle* board = puzzle.Get();
  if (board == nullptr || PuzzleProgress() <= 0) return;
  const std::string key = CurrentSaveKey ? CurrentSaveKey() : std::string();
  if (key.empty()) return;
  bool anyOut = false;
  for (const PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->State != PuzzlePieceState::None) anyOut = true;
  }
  if (!anyOut) return;
  Services::BoardSaveSnapshot snapshot = MakeBoardSaveSnapshot(*board);
  // The snapshot must carry the combined key as its puzzle id, because StartPuzzle compares the
  // two and deletes a save that differs.
  snapshot.puzzleId = key;
  Services::SaveGameService::SaveGame(snapshot, PuzzleProgress());
}

void PuzzleOverlay::SaveAndQuit() {
  // Saved before the menu changes, as the controller clears the board when it is deactivated.
  SaveGame();
  if (Menu::GameplayMenuController* controller = GameplayController()) controller->OpenMainMenu();
}

void PuzzleOverlay::OnBack() {
  SaveAndQuit();
}

void PuzzleOverlay::OnAppPaused(bool paused) {
  const Puzzle* board = puzzle.Get();
  // The call with paused false, on return, saves nothing.
  if (paused && board != nullptr && board->PuzzleData != nullptr) SaveGame();
}

void PuzzleOverlay::OnAppQuitting() {
  const Puzzle* board = puzzle.Get();
  if (board != nullptr && board->PuzzleData != nullptr) SaveGame();
}

// Reorders siblings in two passes, so untouched pieces come first, then clustered ones, then those
// in the Overlay state. With A loose, B clustered on the board and C neither, A B C becomes A C B
// and then C B A. A clustered piece in the Overlay state is moved twice and ends in the last
// group, so the passes cannot be swapped.
void PuzzleOverlay::FilterPuzzlePieces() {
  Puzzle* board = puzzle.Get();
  if (board == nullptr) return;
  for (PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->Cluster != nullptr) piece->GetGameObject()->SetAsLastSibling();
  }
  for (PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->State == PuzzlePieceState::Overlay) piece->GetGameObject()->SetAsLastSibling();
  }
}

void PuzzleOverlay::PuzzleComplete() {
  if (PuzzlePanel* panel = puzzlePanel.Get()) panel->PuzzleComplete();
  // Plays back the same tweens that OnPuzzleInitialized played forward.
  for (const auto& tween : animations) {
    if (Tween::TweenBase* t = tween.Get()) t->PlayBackward(false);
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
