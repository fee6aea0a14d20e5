/*
 * Runs one puzzle game on screen, from opening to leaving or completion. Open builds the puzzle
 * package, StartPuzzle looks for a fitting save and hands both to the board, and the board's
 * initialized event marks the game ready. Piece events then count placements and trigger sounds
 * and praise, and the player's last placement starts a routine followed by a tween sequence that
 * reveals the end panel and the reward popup. gameReady_ guards saving, while completeCoroutine
 * and completeSequence_ hold the running completion so that opening, leaving or deactivating can
 * stop it.
 */
#include "game/game_panel.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/preference_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/puzzle_panel.h"
#include "puzzle/board/board_save_snapshot.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "services/save_game_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::View {

using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceEventOrigin;
using Gameplay::PuzzlePieceState;
using Gameplay::Hooks::NewbeeStep;
using Gameplay::Hooks::TimingType;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlay;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
using Veltrane::TesselonEngine::Services::SaveGameService;
using Veltrane::TesselonEngine::Tools::PuzzleFactory;
using BoardSettings = Veltrane::TesselonEngine::Tools::Settings::PuzzleSettings;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

namespace {

// White with zero alpha, so a fade from it only has to raise the alpha and the picture keeps its
// own colours.
constexpr engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

// Separates the player's moves from snaps and turns of any other origin. The handlers use it to
// keep sounds, effects, analytics and completion for the player alone.
bool IsPlayer(PuzzlePieceEventOrigin origin) {
  return origin == PuzzlePieceEventOrigin::Player;
}

}  // namespace

// --- Derived values ---

int GamePanel::TotalPiecesCount() const {
  // There is one polygon per piece, so the count comes from the puzzle data and not from the piece
  // objects.
  const Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr || board->PuzzleData == nullptr) return 0;
  return static_cast<int>(board->PuzzleData->polygons.size());
}

// Counts the pieces whose state is Board instead of relying on piecesInSpot, which is raised by
// events. The cost is a walk over all pieces on each call.
bool GamePanel::IsProgressComplete() const {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr || board->PuzzleData == nullptr) return false;
  int locked = 0;
  for (const PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->State == PuzzlePieceState::Board) ++locked;
  }
  return locked == TotalPiecesCount();
}

int GamePanel::PuzzleProgress() const {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr || board->PuzzleData == nullptr) return 0;
  const int total = TotalPiecesCount();
  // The first call passes false for completeness, which avoids the walk over the pieces. With 99
  // of 100 pieces in place the test below returns this value at once; only at 100 of 100 is
  // IsProgressComplete asked.
  const int percent = PuzzleProgressPercent(piecesInSpot, total, false);
  // Only a would-be 100 needs the locked-piece count.
  if (percent < 99 || total <= 0 || piecesInSpot < total) return percent;
  return PuzzleProgressPercent(piecesInSpot, total, IsProgressComplete());
}

// gameReady_ covers the time from StartPuzzle to the initialized event, and IsBuilding covers a
// board that is still being built. A true result also guarantees a board with puzzle data, which
// SaveGame relies on.
bool GamePanel::IsGameReady() const {
  const Gameplay::Puzzle* board = puzzle.Get();
  return gameReady_ && board != nullptr && board->PuzzleData != nullptr && !board->IsBuilding();
}

Gameplay::Hooks::PicturePtr GamePanel::Picture() const {
  return mGameMenuOverlayOpenData != nullptr ? mGameMenuOverlayOpenData->mPictureItemData : nullptr;
}

int GamePanel::ToolBarHintCount() const {
  return hooks.toolBar != nullptr ? hooks.toolBar->curUseHintCount() : 0;
}

engine::CanvasGroup* GamePanel::TopGroupCanvas() const {
  engine::GameObject* top = mObjTopGroup.Get();
  return top != nullptr ? top->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::CanvasGroup* GamePanel::TrayCanvas() const {
  engine::Component* tray = puzzlePiecesPanel.Get();
  return tray != nullptr ? tray->GetComponent<engine::CanvasGroup>() : nullptr;
}

// --- Lifecycle ---

void GamePanel::OnCreated() {
  MenuOverlay::OnCreated();
  // The board's own events go into Subscriptions(). Piece events cannot be connected here, because
  // the pieces appear later, one OnPuzzlePieceCreated at a time.
  if (Gameplay::Puzzle* board = puzzle.Get()) {
    Subscriptions() += board->OnPuzzleInitialized.Connect(
        [this](bool reinitialized) { OnPuzzleInitialized(reinitialized); });
    Subscriptions() += board->OnPuzzlePieceCreated.Connect(
        [this](PuzzlePiece* piece) { OnPuzzlePieceCreated(piece); });
    Subscriptions() += board->OnPuzzleClearedValues.Connect([this] { OnPuzzleClearedValues(); });
  }
  // Given to each piece as it is created; a snap to a cluster later replaces it with the puzzle
  // panel's OriginalWorldRect.
  worldRect = BoardSettings::PuzzlePanelRect;
}

void GamePanel::OnStarted() {
  MenuOverlay::OnStarted();
}

void GamePanel::OnBack() {
  MenuOverlay::OnBack();
}

void GamePanel::OnDeactivated() {
  // The routine may still be waiting out its delay. It is stopped before the banner is hidden, or
  // it could show the banner again after the screen was left.
  StopRoutine(bannerRoutine_);
  bannerRoutine_ = {};
  if (hooks.ads) hooks.ads->HideBanner();
  // A completion must not go on (or later open its popup) behind a screen that was left.
  StopCompletion();
}

void GamePanel::OnAppPaused(bool paused) {
  const Gameplay::Puzzle* board = puzzle.Get();
  // Passing true marks a pause: the game is written but no session-end event is logged, since the
  // player may come back. Quitting passes false and logs one.
  if (paused && board != nullptr && board->PuzzleData != nullptr) SaveGame(true);
}

void GamePanel::OnAppQuitting() {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (board != nullptr && board->PuzzleData != nullptr) SaveGame(false);
}

// --- Starting a game ---

void GamePanel::Open(MenuOverlayOpenDataPtr openData) {
  MenuOverlay::Open(openData);
  // The cast gives null for open data of another type. In that case the steps below still count
  // the opening and clear the last completion, but no game is started.
  mGameMenuOverlayOpenData = std::dynamic_pointer_cast<Gameplay::GameOverlayOpenData>(openData);
  if (hooks.ads) hooks.ads->AddOpenPuzzleTimes();
  // The old completion must stop before its layout is undone, or its running tweens would go on
  // fading and moving what UndoCompletionLayout has just reset.
  StopCompletion();
  UndoCompletionLayout();
  if (mGameMenuOverlayOpenData == nullptr) return;

  InitializePuzzle();
  if (hooks.gameOverView) hooks.gameOverView->GetRecommendDatas(Picture());
  if (hooks.analytics) {
    hooks.analytics->LogEventAnalyticJigsaw("jigsaw_page_enter", Picture(),
                                            mGameMenuOverlayOpenData->totalCount, 0.0f);
  }
  if (hooks.toolBar) hooks.toolBar->RefrashGameData();
  if (hooks.analytics)
    hooks.analytics->LogEventWithObject("reward_ad_entry_show", TimingType::hint_1);
  SetSaveShareBtnShown(false);
}

// Puts back what CompleteRoutine and PlayCompleteSequence changed: the faded top group and tray,
// the raised and shrunken board, the end panel and the hidden content. It sets fixed values, so it
// can also run when no completion took place.
void GamePanel::UndoCompletionLayout() {
  if (engine::CanvasGroup* top = TopGroupCanvas()) top->SetAlpha(1.0f);
  if (engine::CanvasGroup* tray = TrayCanvas()) tray->SetAlpha(1.0f);
  if (Gameplay::Puzzle* board = puzzle.Get()) {
    if (engine::RectTransform* rect = board->RectTransform()) {
      rect->SetAnchoredPosition({0.0f, 0.0f});
      rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  if (hooks.gameOverView) hooks.gameOverView->Hide();
  // Completion hid these; nothing else shows them again.
  if (engine::GameObject* display = mObjDisplayContent.Get()) display->SetActive(true);
  if (engine::GameObject* theme = mObjThemeContent.Get()) theme->SetActive(true);
}

void GamePanel::InitializePuzzle() {
  const Gameplay::GameOverlayOpenData* data = mGameMenuOverlayOpenData.get();
  if (data == nullptr) return;
  const int index = data->difficultIndex;
  // The index comes from the caller and settingsList from the scene, so both the range and the
  // entry are checked before use.
  if (index < 0 || index >= static_cast<int>(settingsList.size()) ||
      settingsList[static_cast<size_t>(index)] == nullptr) {
    engine::Log::Error("GamePanel: no difficulty preset at index {0}", index);
    return;
  }
  Model::PuzzleSettingsPackage package;
  package.puzzleTexture = data->texture;
  package.puzzleSettings = settingsList[static_cast<size_t>(index)]->PuzzleSettings();
  package.seed = 0;
  package.puzzleId = data->PictureID();
  package.picItemData = data->mPictureItemData;
  StartPuzzle(package, data->isLoadSaveData);
}

// Builds the puzzle data, looks for a save that fits it and hands both to the board. A missing
// save, or one for another preset, leaves saved null, and the board starts a fresh game.
void GamePanel::StartPuzzle(const Model::PuzzleSettingsPackage& puzzlePackage, bool tryLoad) {
  // Cleared before anything else, so that a save requested while the new board is being built is
  // refused by SaveGame.
  gameReady_ = false;
  CurrentPuzzle = PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
  if (CurrentPuzzle.puzzleData != nullptr) {
    CurrentPuzzle.puzzleData->pictureURL =
        mGameMenuOverlayOpenData != nullptr ? mGameMenuOverlayOpenData->PictureURL() : "";
  }
  if (engine::RawImage* displayer = displayerImage.Get()) {
    displayer->SetTexture(puzzlePackage.puzzleTexture);
  }

  SaveGameService::SavedGamePtr saved;
  // The base for the session's progress difference. It stays 0 for a fresh game; a save left at 40
  // sets it to 40, so leaving at 55 reports a gain of 15.
  lastPuzzleProgress = 0;
  if (tryLoad && CurrentPuzzle.puzzleData != nullptr) {
    const Model::PuzzleData& data = *CurrentPuzzle.puzzleData;
    saved = SaveGameService::LoadSavedGameData(data.puzzleId);
    // One file per picture serves every piece count: a layout of another preset does not fit.
    if (saved != nullptr && saved->settingsId != data.settingsId) {
      engine::Log::Info("GamePanel: save of {0} is for preset {1}, not {2}; starting fresh",
                        data.puzzleId, saved->settingsId, data.settingsId);
      saved = nullptr;
    }
    if (saved != nullptr) lastPuzzleProgress = saved->lastPuzzleProgress;
  }

  Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr) return;
  // The board's options are set before Initialize, so that they are in place when it starts to
  // build.
  board->PiecesRotationEnabled = false;
  board->FreeSnapEnabled = false;
  board->ShuffleOnInitialized = true;
  board->Initialize(puzzlePackage.picItemData, CurrentPuzzle, saved,
                    BoardSettings::PuzzlePieceBoardSize);
}

// --- Board events ---

void GamePanel::OnPuzzleClearedValues() {
  // OnSnappedToGrid counts up from here again; without the reset, placements of the previous game
  // would be added to the next one.
  piecesInSpot = 0;
}

void GamePanel::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  piece->SetRestrictionWorldRect(worldRect);
  // These connections are not kept in Subscriptions(), so the callbacks hold a handle instead of
  // this. If the panel is gone when a piece raises an event, the handle yields null and nothing
  // happens.
  auto self = HandleOf<GamePanel>();
  using Handler = void (GamePanel::*)(PuzzlePiece*, PuzzlePieceEventOrigin);
  // Wraps a member function as a piece callback, so that the five connections below share one
  // check for a panel that is gone.
  auto forward = [self](Handler handler) {
    return [self, handler](PuzzlePiece* p, PuzzlePieceEventOrigin origin) {
      if (GamePanel* panel = self.Get()) (panel->*handler)(p, origin);
    };
  };
  piece->OnSnappedToPuzzleCluster += forward(&GamePanel::OnSnappedToCluster);
  piece->OnSnappedToPuzzleClusterAnimFinish += forward(&GamePanel::OnSnapperToClusterAnimFinish);
  piece->OnRotated += forward(&GamePanel::OnPuzzlePieceRotated);
  piece->OnSnappedToPuzzleBoard += forward(&GamePanel::OnSnappedToGrid);
  piece->OnSnappedToPuzzleBoardAnimFinish += forward(&GamePanel::OnSnapperToGridAnimFinish);
}

void GamePanel::OnPuzzleInitialized(bool /*reinitialized*/) {
  gameReady_ = true;
  Gameplay::Puzzle* board = puzzle.Get();
  // An assembled board has no loose pieces to offer, so its tray is not filled.
  if (board != nullptr && !board->startAssembled && hooks.piecesTray) {
    hooks.piecesTray->Initialize(board->PuzzlePieces);
  }
  if (mGameMenuOverlayOpenData != nullptr && mGameMenuOverlayOpenData->OnStartGameComplete) {
    // The function is copied before the call. If it opens another game, mGameMenuOverlayOpenData
    // is replaced, and the running function would otherwise be destroyed under itself.
    const std::function<void()> callback = mGameMenuOverlayOpenData->OnStartGameComplete;
    callback();
  }
  // A board initialized again restarts the wait, so at most one banner request is pending.
  StopRoutine(bannerRoutine_);
  bannerRoutine_ = StartRoutine(ShowBanner());
  InitEffectData();
}

engine::Routine GamePanel::ShowBanner() {
  co_await engine::WaitSeconds(kBannerDelay);
  if (hooks.ads) hooks.ads->ShowBannerAdmob();
}

// Collects what the praise rule looks at. Both InitEffectData and RunPraiseRule read it, so the
// starting state and later checks are measured in the same way. Without a board the two corner
// flags keep their defaults.
PraiseInputs GamePanel::CurrentPraiseInputs() const {
  PraiseInputs inputs;
  if (const Gameplay::Puzzle* board = puzzle.Get()) {
    inputs.allCornerPiecesOnBoard = board->IsAllCornerPiecesOnBoard();
    inputs.anySideAllCornerPiecesOnBoard = board->IsAnySideAllCornerPiecesOnBoard();
  }
  inputs.progress = PuzzleProgress();
  return inputs;
}

void GamePanel::InitEffectData() {
  playEffectData = InitialPlayEffectData(CurrentPraiseInputs());
}

// --- Piece events ---

void GamePanel::OnSnappedToCluster(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  if (piece == nullptr) return;
  // The wider handling of origin starts below: the movement limit changes for every snap to a
  // cluster, whoever caused it.
  if (const Gameplay::PuzzlePanel* panel = puzzlePanel.Get()) {
    piece->SetRestrictionWorldRect(panel->OriginalWorldRect);
  }
  if (!IsPlayer(origin)) return;
  if (hooks.analytics && CurrentPuzzle.puzzleData != nullptr) {
    // The piece number is indexY + columns * indexX, so indexX acts as the row. With 6 columns,
    // indexX 2 and indexY 3 give 3 + 6 * 2 = 15.
    hooks.analytics->LogEventPieceSnap(
        CurrentPuzzle.puzzleData->puzzleId, "group",
        piece->indexY + CurrentPuzzle.puzzleData->columns * piece->indexX);
  }
}

// Sound and effect wait for the end of the snap animation, so they meet the piece at its final
// place. The analytics event was already sent when the snap began.
void GamePanel::OnSnapperToClusterAnimFinish(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  if (piece == nullptr || !IsPlayer(origin) || !hooks.feedback) return;
  hooks.feedback->PlaySfx("link", 1.0f);
  hooks.feedback->PlayEffect("snap", piece->GetTransform(), {0.0f, 0.0f, 0.0f});
}

void GamePanel::OnPuzzlePieceRotated(PuzzlePiece* /*piece*/, PuzzlePieceEventOrigin origin) {
  if (IsPlayer(origin) && hooks.feedback) hooks.feedback->PlaySfx("puzzle-piece-rotate", 0.3f);
}

void GamePanel::OnSnappedToGrid(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  // Counted before the origin check, so placements not made by the player are part of the progress
  // too.
  ++piecesInSpot;
  if (piece == nullptr || !IsPlayer(origin)) return;
  const Gameplay::Puzzle* board = puzzle.Get();
  if (hooks.analytics && board != nullptr && board->PuzzleData != nullptr) {
    hooks.analytics->LogEventPieceSnap(board->PuzzleData->puzzleId, "placed",
                                       piece->indexY + board->PuzzleData->columns * piece->indexX);
  }
  // Only a placement by the player gets this far, so a board that is filled in some other way does
  // not start the completion. The OnPuzzleComplete callback runs before the panel's own
  // completion.
  if (IsProgressComplete()) {
    if (OnPuzzleComplete) OnPuzzleComplete();
    PuzzleComplete();
  }
}

void GamePanel::OnSnapperToGridAnimFinish(PuzzlePiece* piece, PuzzlePieceEventOrigin origin) {
  if (piece == nullptr || !IsPlayer(origin)) return;
  if (hooks.feedback) hooks.feedback->PlaySfx("aside", 1.0f);
  // The last piece gets the placement sound but no snap effect or praise, because the completion
  // started in OnSnappedToGrid brings its own.
  if (IsProgressComplete()) return;
  if (hooks.feedback) hooks.feedback->PlayEffect("snap", piece->GetTransform(), {0.0f, 0.0f, 0.0f});
  RunPraiseRule();
}

// Passes the remembered praise state and the current board to ApplyPraiseRule, which names at most
// one effect to play for this placement.
void GamePanel::RunPraiseRule() {
  switch (ApplyPraiseRule(playEffectData, CurrentPraiseInputs())) {
    case PraiseEffect::Good:
      PlayGoodEffect();
      break;
    case PraiseEffect::Excellent:
      PlayExcellentEffect();
      break;
    case PraiseEffect::Great:
      PlayGreatEffect();
      break;
    case PraiseEffect::None:
      break;
  }
}

void GamePanel::PlayGoodEffect() {
  if (!hooks.feedback) return;
  hooks.feedback->PlayEffect("good", GetTransform(), {0.0f, 0.0f, 0.0f});
  hooks.feedback->PlaySfx("good", 0.5f);
}

void GamePanel::PlayExcellentEffect() {
  if (!hooks.feedback) return;
  hooks.feedback->PlayEffect("excellent", GetTransform(), {0.0f, 0.0f, 0.0f});
  hooks.feedback->PlaySfx("excellent", 0.5f);
}

void GamePanel::PlayGreatEffect() {
  if (!hooks.feedback) return;
  // Unlike the other two, this effect sits at the middle of the panel's top edge.
  hooks.feedback->PlayEffect("great", GetTransform(), GetTopCenterLocal(0.0f));
  hooks.feedback->PlaySfx("great", 0.5f);
}

// Measures from the pivot, which is the origin of local coordinates. For a 1000 by 2000 panel with
// its pivot at {0.5, 0.5} and no padding, the result is {0, 1000}; with the pivot at {0, 0} it is
// {500, 2000}. A positive padding moves the point down.
engine::Vector3 GamePanel::GetTopCenterLocal(float paddingY) const {
  const engine::RectTransform* rect = GetRect();
  if (rect == nullptr) return {0.0f, 0.0f, 0.0f};
  const engine::Rect r = rect->GetRect();
  const engine::Vector2 pivot = rect->Pivot();
  return {r.width * (0.5f - pivot.x), r.height * (1.0f - pivot.y) - paddingY, 0.0f};
}

// --- Saving and leaving ---

void GamePanel::SaveGame(bool isPause) {
  Gameplay::Puzzle* board = puzzle.Get();
  // Past this check the board and its data are known to exist, so they are used below without
  // further tests.
  if (!IsGameReady()) {
    // The board holds no layout of this game yet: writing now would replace the real save.
    engine::Log::Info("GamePanel: not saved, the board is not ready");
    return;
  }
  const int progress = PuzzleProgress();
  if (!isPause && hooks.analytics) {
    // The time sent is that of the current session, not the total. The last value is the progress
    // since the game was loaded; saving does not move lastPuzzleProgress, so a pause in between
    // does not shorten it.
    hooks.analytics->LogEventJigsawSessionEnd(
        Picture(), board->PuzzleData->rows * board->PuzzleData->columns,
        static_cast<int>(board->GetCurGameTime()), ToolBarHintCount(), static_cast<float>(progress),
        static_cast<float>(progress - lastPuzzleProgress));
  }
  SaveGameService::SaveGame(Gameplay::MakeBoardSaveSnapshot(*board), progress);
}

// Saves first, while the board still holds the game, then cancels a completion so that its end
// panel and popup cannot appear over the library. The ad is requested before the switch of canvas.
void GamePanel::OnBackButtonClick() {
  if (hooks.guide) hooks.guide->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  SaveGame(false);
  StopCompletion();
  if (hooks.ads) hooks.ads->ShowInterstitialAdmob(TimingType::jigsaw_level_exit, false);
  MenuController::SwitchBackToCanvas(InternalAppSettings::GameplayMenuControllerName,
                                     InternalAppSettings::MainMenuControllerName, "", nullptr);
}

// --- Completion ---

void GamePanel::PuzzleComplete() {
  // A non-null routine means that a completion is already under way, and a second call would log
  // it and pay its stars twice. FinishCompletion and StopCompletion clear it for the next game.
  if (!completeCoroutine.IsNull()) return;
  // The stars of the game being completed, whatever opens later.
  int rewardAmount = 0;
  if (mGameMenuOverlayOpenData != nullptr) {
    const int index = mGameMenuOverlayOpenData->difficultIndex;
    const std::vector<int>& rewards = BoardSettings::DiamandRewardList;
    // A difficulty outside the reward table pays 0 stars instead of reading past its end.
    if (index >= 0 && index < static_cast<int>(rewards.size())) {
      rewardAmount = rewards[static_cast<size_t>(index)];
    }
  }
  completeCoroutine = StartRoutine(CompleteRoutine(rewardAmount));
}

// Runs the part of the completion that needs no animation: saving, analytics, the sound and the
// switch to the finished picture. PlayCompleteSequence then takes over, with the reward passed
// along by value.
engine::Routine GamePanel::CompleteRoutine(int rewardAmount) {
  co_await engine::WaitSeconds(kCompleteDelay);
  SaveGame(false);
  // Looked up after the wait, since the board could have gone in the meantime; the steps below
  // allow for null.
  Gameplay::Puzzle* board = puzzle.Get();
  const int64_t totalTime = board != nullptr ? board->GetTotalGameTime() : 0;
  if (hooks.analytics) {
    hooks.analytics->LogEventLevelComplete(Picture(), TotalPiecesCount(), PuzzleProgress(),
                                           totalTime, ToolBarHintCount());
    hooks.analytics->LogEventJigsawComplete(Picture(), TotalPiecesCount(),
                                            static_cast<float>(totalTime));
  }
  AddFavoratCompleteCount();
  if (hooks.feedback) hooks.feedback->PlaySfx("complete", 1.0f);
  if (hooks.ads) hooks.ads->HideBanner();
  if (Gameplay::PuzzlePanel* panel = puzzlePanel.Get()) panel->PuzzleComplete();

  if (engine::GameObject* display = mObjDisplayContent.Get()) display->SetActive(false);
  if (engine::GameObject* theme = mObjThemeContent.Get()) theme->SetActive(false);
  if (board != nullptr) {
    if (engine::RawImage* final = board->imgPuzzleFinal.Get()) {
      // The finished picture is switched on fully transparent, so nothing jumps on screen; the
      // sequence fades it in later. It borrows the texture already shown by the displayer image.
      final->GetGameObject()->SetActive(true);
      final->SetEnabled(true);
      final->SetColor(kClearWhite);
      const engine::RawImage* displayer = displayerImage.Get();
      final->SetTexture(displayer != nullptr ? displayer->GetTexture()
                                             : engine::Handle<engine::Texture>());
    }
  }
  PlayCompleteSequence(rewardAmount);
}

// Timeline in seconds: the top group and tray fade from 1.0 to 1.5, the board rises and shrinks
// from 1.5 to 3.0, the finished picture and frame fade in from 1.5 to 2.0, the end panel appears
// at 3.5 and the completion closes at 4.5.
void GamePanel::PlayCompleteSequence(int rewardAmount) {
  namespace tw = engine::tween;
  // Times from the start of the sequence, which begins 0.3 s after the last placement.
  constexpr float kFadeAt = 1.0f, kFade = 0.5f;
  constexpr float kRiseAt = 1.5f, kRise = 1.5f, kFinalFade = 0.5f;
  constexpr float kShowPanelAt = 3.5f, kEndAt = 4.5f;

  // An earlier sequence would otherwise go on driving the same objects against the new one.
  completeSequence_.Kill(false);
  tw::Sequence sequence = tw::NewSequence();
  engine::GameObject* top = mObjTopGroup.Get();
  const auto* topRect =
      top != nullptr ? dynamic_cast<const engine::RectTransform*>(top->GetTransform()) : nullptr;
  // The board rises by the height of the faded top group, taking up the room it leaves. Without a
  // rect transform the height is 0 and the board only shrinks.
  const float topHeight = topRect != nullptr ? topRect->SizeDelta().y : 0.0f;

  if (engine::CanvasGroup* group = TopGroupCanvas())
    sequence.Insert(kFadeAt, tw::DOFade(*group, 0.0f, kFade));
  if (engine::CanvasGroup* group = TrayCanvas())
    sequence.Insert(kFadeAt, tw::DOFade(*group, 0.0f, kFade));
  if (Gameplay::Puzzle* board = puzzle.Get()) {
    if (engine::RectTransform* rect = board->RectTransform()) {
      sequence.Insert(kRiseAt, tw::DOAnchorPos(*rect, {0.0f, topHeight}, kRise));
      sequence.Insert(kRiseAt, tw::DOScale(*rect, engine::Vector3{0.8f, 0.8f, 0.8f}, kRise));
    }
    if (engine::RawImage* final = board->imgPuzzleFinal.Get()) {
      sequence.Insert(kRiseAt, tw::DOFade(*final, 1.0f, kFinalFade));
    }
    if (engine::Graphic* frame = board->imgPuzzleFrame.Get()) {
      sequence.Insert(kRiseAt, tw::DOFade(*frame, 1.0f, kFinalFade));
      sequence.Insert(kRiseAt, tw::DOScale(*frame->GetTransform(), 1.0f, kFinalFade));
    }
  }
  // The callbacks run seconds later, so they hold a handle and do nothing if the panel has gone by
  // then.
  auto self = HandleOf<GamePanel>();
  sequence.InsertCallback(kShowPanelAt, [self] {
    GamePanel* panel = self.Get();
    if (panel != nullptr && panel->hooks.gameOverView) panel->hooks.gameOverView->Show();
  });
  sequence.InsertCallback(kEndAt, [self, rewardAmount] {
    if (GamePanel* panel = self.Get()) panel->FinishCompletion(rewardAmount);
  });
  // Kept so that StopCompletion can kill the sequence, and its callbacks with it, when the player
  // leaves early.
  completeSequence_ = sequence;
}

// The mask that the end panel raised when it was shown is lifted only now, a second later. Both
// completion members are cleared last, which lets PuzzleComplete accept the next game.
void GamePanel::FinishCompletion(int rewardAmount) {
  if (hooks.ads) hooks.ads->ShowInterstitialAdmob(TimingType::jigsaw_level_exit, true);
  if (hooks.gameOverView) hooks.gameOverView->SetMaskShow(false);
  ShowSaveShareBtn();
  if (hooks.popups) hooks.popups->OpenCompleteRewardPopup(rewardAmount);
  completeCoroutine = {};
  completeSequence_ = {};
}

// A completion has two halves: the routine, which may still be in its delay, and the sequence it
// starts. Both are stopped, since either could still bring up the end panel and popup. With
// nothing running, the members are merely reset.
void GamePanel::StopCompletion() {
  if (!completeCoroutine.IsNull()) StopRoutine(completeCoroutine);
  completeCoroutine = {};
  completeSequence_.Kill(false);
  completeSequence_ = {};
}

void GamePanel::ShowSaveShareBtn() {
  for (engine::Graphic* button : {savePicBtn.Get(), sharePicBtn.Get()}) {
    if (button == nullptr) continue;
    button->GetGameObject()->SetActive(true);
    // A fade left from an earlier showing would fight the new one, so it is ended before the
    // colour is set back to transparent.
    engine::tween::Kill(button);
    button->SetColor(kClearWhite);
    engine::tween::DOColor(*button, engine::Color::White(), 0.5f);
  }
}

// Switches the buttons at once, without a fade. Open hides them this way, and they return through
// ShowSaveShareBtn when a completion ends.
void GamePanel::SetSaveShareBtnShown(bool shown) {
  for (engine::Graphic* button : {savePicBtn.Get(), sharePicBtn.Get()}) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
  }
}

void GamePanel::AddFavoratCompleteCount() {
  engine::PreferenceStore& prefs = engine::Preferences();
  const int count = prefs.GetInt(kFavoratCompleteCountKey, 0);
  // The stored count stops at 2: it goes from 0 to 1 to 2, and later completions leave it alone.
  if (count <= 1) prefs.SetInt(kFavoratCompleteCountKey, count + 1);
}

// Reorders the pieces in two passes. Clustered pieces move behind all others in sibling order,
// then pieces in the Overlay state move behind those, giving loose, clustered, overlay. Swapping
// the passes would put clusters after the overlay pieces.
void GamePanel::FilterPuzzlePieces() {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr) return;
  for (PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->Cluster != nullptr) piece->GetGameObject()->SetAsLastSibling();
  }
  for (PuzzlePiece* piece : board->PuzzlePieces) {
    if (piece->State == PuzzlePieceState::Overlay) piece->GetGameObject()->SetAsLastSibling();
  }
}

// --- Tool bar and theme analytics ---

void GamePanel::LogEventHintRecived(int hintUseCount, int hintGetCount) {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventHintRecived(Picture(), TotalPiecesCount(), PuzzleProgress(),
                                       board->GetTotalGameTime(), hintUseCount, hintGetCount);
}

void GamePanel::LogEventHintUse(int hintUseCount) {
  const Gameplay::Puzzle* board = puzzle.Get();
  // The board is required because the event carries its total game time; without one nothing is
  // logged.
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventToolUse("hint", Picture(), TotalPiecesCount(), PuzzleProgress(),
                                   board->GetTotalGameTime(), hintUseCount);
}

void GamePanel::LogEventCleanUse() {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventToolUse("clean", Picture(), TotalPiecesCount(), PuzzleProgress(),
                                   board->GetTotalGameTime(), ToolBarHintCount());
}

void GamePanel::LogEventEdgeUse() {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventToolUse("edge", Picture(), TotalPiecesCount(), PuzzleProgress(),
                                   board->GetTotalGameTime(), ToolBarHintCount());
}

void GamePanel::LogEventViewUse() {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventToolUse("view", Picture(), TotalPiecesCount(), PuzzleProgress(),
                                   board->GetTotalGameTime(), ToolBarHintCount());
}

// Carries the same game figures as the tool events, plus the index given by the caller, and goes
// through its own builder because LogEventToolUse has no place for it.
void GamePanel::LogEventBackGroundUse(int index) {
  const Gameplay::Puzzle* board = puzzle.Get();
  if (!hooks.analytics || board == nullptr) return;
  hooks.analytics->LogEventBackgroundUse(Picture(), TotalPiecesCount(), PuzzleProgress(),
                                         board->GetTotalGameTime(), ToolBarHintCount(), index);
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
