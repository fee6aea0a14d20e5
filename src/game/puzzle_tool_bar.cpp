/*
 * Runs the buttons beside the board: hints, clearing, the border filter, the picture viewer and
 * the background chooser. Hints are a stored count that rewarded ads top up and that drops by one
 * when the tray reports a placed piece. A timer counts the time without a snap and, once it runs
 * out, offers an ad for two hints. The border filter is kept here as a flag and passed on to both
 * tray and viewport, which have to change together.
 */
#include "game/puzzle_tool_bar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/preference_store.h"
#include "services/audio_service.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// These helpers skip a missing target, so a scene may leave a button or object unassigned.
void SetButtonState(const engine::Handle<CustomStateButton>& button, bool selected) {
  if (CustomStateButton* b = button.Get()) b->SetState(selected);
}

// A missing button counts as not selected.
bool IsSelected(const engine::Handle<CustomStateButton>& button) {
  const CustomStateButton* b = button.Get();
  return b != nullptr && b->IsSelected();
}

void SetObjectActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

}  // namespace

engine::Color PuzzleToolBar::HexToColor(uint32_t argb) {
  auto byte = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
  return {byte(16), byte(8), byte(0), byte(24)};
}

// --- lifecycle ---

void PuzzleToolBar::OnCreated() {
  // The first run has no stored count and gets kStartTipCount; the refresh below then saves it, so
  // later runs read the stored value.
  autoSnapCount = engine::Preferences().GetInt(kTipCountKey, kStartTipCount);
  if (autoSnapCount < 0) autoSnapCount = 0;
  RefreshTipCountView(autoSnapCount);
  if (Puzzle* board = puzzle.Get()) {
    // The tool bar is the one listener of these two events.
    board->OnPuzzleAllConerFill.Clear();
    Subscriptions() += board->OnPuzzleAllConerFill.Connect(
        [this](bool isAllFill) { AllCornerOnBoard(isAllFill); });
    board->OnPuzzleSnap.Clear();
    Subscriptions() += board->OnPuzzleSnap.Connect([this] { OnPuzzleSnap(); });
  }
}

// Returns the tools to their resting state each time the bar is shown.
void PuzzleToolBar::OnActivated() {
  SetButtonState(btnClear, false);
  SetButtonState(btnSort, false);
  SetButtonState(btnShowPicture, false);
  SetButtonState(btnChangeBG, false);
  isSortCornerPieces = false;
  if (PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get()) tray->isSortCornerPieces = false;
  if (PuzzleImageDisplayer* viewer = pictureDisplayer.Get()) {
    viewer->Hide();
    viewer->ResetPosition();
  }
  SetObjectActive(bgChangeView, false);
  // An interrupted hint leaves this flag set, and OnButtonTipClicked refuses new hints while it
  // is.
  isAutoSnaping = false;
  cdTimer = 0.0f;
  if (GetTipsAdItem* card = adItem.Get()) card->OnHide();
}

// Advances the ad timer and keeps two buttons in step with what is on screen. Past totalCDTime the
// offer is tried every frame until a card is up or the timer is reset.
void PuzzleToolBar::OnFrame() {
  // A finished puzzle (or a board still building) offers no hints.
  if (!IsPlayable()) {
    cdTimer = 0.0f;
    if (GetTipsAdItem* card = adItem.Get(); card != nullptr && card->GetGameObject()->ActiveSelf())
      card->OnHide();
  } else if (cdTimer < totalCDTime) {
    cdTimer += engine::Time::DeltaTime();
  } else {
    TryShowDoubleAD();
  }

  const engine::GameObject* chooser = bgChangeView.Get();
  // The chooser can be closed without its button, so the button follows the object's real state.
  // The viewer below is treated the same way.
  if (IsSelected(btnChangeBG) && (chooser == nullptr || !chooser->ActiveInHierarchy()))
    SetButtonState(btnChangeBG, false);
  const PuzzleImageDisplayer* viewer = pictureDisplayer.Get();
  if (IsSelected(btnShowPicture) &&
      (viewer == nullptr || !viewer->GetGameObject()->ActiveInHierarchy()))
    SetButtonState(btnShowPicture, false);
}

void PuzzleToolBar::RefrashGameData() {
  curGetHintCount = 0;
  curUseHintCount = 0;
}

// --- hint count ---

void PuzzleToolBar::RefreshTipCountView(int tipCount) {
  SetObjectActive(objVideoIcon, false);
  SetObjectActive(objTipCount, true);
  // Also the value TryShowDoubleAD checks, so it is as fresh as the last refresh.
  IsRewardedAdReady = hooks.ads != nullptr && hooks.ads->IsRewardedAdReady();
  engine::Text* text = txtTipCount.Get();
  if (tipCount > 0) {
    // 99 is shown as "99" and 100 as "99+", which keeps the text to three characters.
    if (text != nullptr) text->SetText(tipCount >= 100 ? "99+" : std::to_string(tipCount));
  } else if (IsRewardedAdReady) {
    if (engine::Image* bg = imgTxtTipBg.Get()) bg->SetColor(kAdTipColor);
    SetObjectActive(objTipCount, false);
    SetObjectActive(objVideoIcon, true);
  } else {
    if (text != nullptr) text->SetText("0");
    if (hooks.ads != nullptr) {
      const engine::Handle<PuzzleToolBar> self = HandleOf<PuzzleToolBar>();
      // The ad may become ready much later, so the action goes through a handle and shows the
      // count of that moment, not the tipCount passed in now.
      hooks.ads->SetRewardReadyAction([self] {
        PuzzleToolBar* s = self.Get();
        if (s != nullptr && s->GetGameObject()->ActiveInHierarchy())
          s->RefreshTipCountView(s->autoSnapCount);
      });
    }
  }
  if (engine::Image* bg = imgTipBg.Get()) bg->SetMaterial(nullptr);
  engine::Preferences().SetInt(kTipCountKey, tipCount);
}

void PuzzleToolBar::AddHints(int count) {
  autoSnapCount += count;
  curGetHintCount += count;
  RefreshTipCountView(autoSnapCount);
  if (auto* game = Game()) game->LogEventHintRecived(curUseHintCount, curGetHintCount);
}

// --- tools ---

bool PuzzleToolBar::IsBoardReady() const {
  const Puzzle* board = puzzle.Get();
  return board != nullptr && board->PuzzleData != nullptr && !board->IsBuilding() &&
         !board->PuzzlePieces.empty();
}

bool PuzzleToolBar::IsPlayable() const {
  if (!IsBoardReady()) return false;
  // Stops at the first loose piece, so a game in progress costs a step or two.
  const std::vector<PuzzlePiece*>& pieces = puzzle.Get()->PuzzlePieces;
  return std::any_of(pieces.begin(), pieces.end(),
                     [](const PuzzlePiece* p) { return p->State != PuzzlePieceState::Board; });
}

// Spends a hint if there is one, otherwise offers a rewarded ad. The ad only adds a hint; the
// player has to press again to use it.
void PuzzleToolBar::OnButtonTipClicked() {
  if (isAutoSnaping || !IsBoardReady()) return;
  if (autoSnapCount > 0) {
    StartRoutine(AutoSnapToBoard());
    return;
  }
  if (hooks.ads == nullptr) return;
  const engine::Handle<PuzzleToolBar> self = HandleOf<PuzzleToolBar>();
  hooks.ads->ShowRewardedAd(
      "OnButtonTipClicked",
      [self] {
        if (PuzzleToolBar* s = self.Get()) s->AddHints(1);
      },
      Hooks::TimingType::hint_1);
}

// Awaits the tray's run and then settles the price: one hint per run, however many pieces it
// placed. With 3 hints and two pieces placed, 2 remain.
engine::Routine PuzzleToolBar::AutoSnapToBoard() {
  isAutoSnaping = true;
  PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get();
  bool ran = false;
  if (tray != nullptr) {
    const engine::Task<bool> task = tray->AutoSnapToBoard();
    ran = co_await task;  // a stopped tray throws here and the hint stays marked as running
  }
  isAutoSnaping = false;
  // A hint that moved no piece is not charged.
  tray = puzzlePiecesPanel.Get();
  if (ran && tray != nullptr && tray->lastAutoSnapPlaced > 0) {
    --autoSnapCount;
    ++curUseHintCount;
    if (auto* audio = Services::AudioService::Instance()) audio->PlaySfx("hint", 1.0f);
    if (auto* game = Game()) game->LogEventHintUse(curUseHintCount);
  }
  if (autoSnapCount < 0) autoSnapCount = 0;
  RefreshTipCountView(autoSnapCount);
}

void PuzzleToolBar::OnPuzzleSnap() {
  // Progress restarts the wait, so the offer appears only after totalCDTime without a snap.
  cdTimer = 0.0f;
}

// Does nothing while the card is already up or no ad was ready at the last count refresh.
void PuzzleToolBar::TryShowDoubleAD() {
  GetTipsAdItem* card = adItem.Get();
  if (card == nullptr || card->GetGameObject()->ActiveInHierarchy() || !IsRewardedAdReady) return;
  const engine::Handle<PuzzleToolBar> self = HandleOf<PuzzleToolBar>();
  card->TryShowAd([self](bool rewarded) {
    PuzzleToolBar* s = self.Get();
    if (s == nullptr) return;
    if (rewarded) s->AddHints(2);
    // Restarts the wait whether or not the ad was rewarded; otherwise the next frame would offer
    // it again.
    s->cdTimer = 0.0f;
  });
}

void PuzzleToolBar::OnButtonClearClicked() {
  if (!IsBoardReady()) return;
  if (PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get()) tray->ClearNoConnectPieces();
  if (auto* game = Game()) game->LogEventCleanUse();
}

void PuzzleToolBar::StopAndFinishGuide() {
  if (hooks.guide == nullptr) return;
  hooks.guide->StopNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
  hooks.guide->FinishNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
}

// Toggles the border filter and ends the first-play guide step.
void PuzzleToolBar::OnButtonSortClicked() {
  if (!IsBoardReady()) return;
  PuzzlePanel* viewport = puzzlePanel.Get();
  // With all corner pieces placed there is nothing to filter for, so switching on is refused.
  // Switching off still passes, or the hidden pieces could not be brought back.
  if (viewport != nullptr && viewport->IsAllCornerPiecesOnBoard() && !isSortCornerPieces) return;
  StopAndFinishGuide();
  isSortCornerPieces = !isSortCornerPieces;
  // The tray parks its inner pieces while the viewport hides those on the board, so both take the
  // same flag.
  if (PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get()) tray->SortCornerPieces(isSortCornerPieces);
  if (viewport != nullptr) viewport->ShowAllNonCornerPiecesOnBoard(!isSortCornerPieces);
  SetButtonState(btnSort, isSortCornerPieces);
  if (isSortCornerPieces) {
    if (auto* game = Game()) game->LogEventEdgeUse();
  }
}

// Switches the filter off by itself once the last corner piece is placed, undoing it in button,
// viewport and tray. It ignores the event when the filter is already off.
void PuzzleToolBar::AllCornerOnBoard(bool isAllFill) {
  PuzzlePanel* viewport = puzzlePanel.Get();
  if (viewport == nullptr || !isAllFill || !isSortCornerPieces) return;
  SetButtonState(btnSort, false);
  viewport->ShowAllNonCornerPiecesOnBoard(true);
  isSortCornerPieces = false;
  if (PuzzlePiecesPanel* tray = puzzlePiecesPanel.Get()) tray->SortCornerPieces(false);
}

void PuzzleToolBar::OnButtonShowPictureClicked() {
  PuzzleImageDisplayer* viewer = pictureDisplayer.Get();
  if (viewer == nullptr) return;
  // Decided from the viewer's real state, so a viewer closed by other means opens on the next
  // press.
  const bool show = !viewer->GetGameObject()->ActiveInHierarchy();
  if (show)
    viewer->Show();
  else
    viewer->Hide();
  // Read back after the call, because a viewer under an inactive parent stays invisible even after
  // Show.
  SetButtonState(btnShowPicture, viewer->GetGameObject()->ActiveInHierarchy());
  if (show) {
    if (auto* game = Game()) game->LogEventViewUse();
  }
}

void PuzzleToolBar::OnButtonChangeBGClicked() {
  engine::GameObject* chooser = bgChangeView.Get();
  if (chooser == nullptr) return;
  // Flips the chooser's own active flag, and the button then copies the result.
  chooser->SetActive(!chooser->ActiveSelf());
  SetButtonState(btnChangeBG, chooser->ActiveSelf());
}

}  // namespace Veltrane::TesselonEngine::Gameplay
