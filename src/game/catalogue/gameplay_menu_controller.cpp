/*
 * Runs one built-in puzzle after another. StartPuzzle records the two ids that name the save and
 * hands the cut puzzle to the board; the overlay reads that name back through a callback and
 * reports completion, which deletes the save and starts a delayed routine that enables the next
 * button. A click on it picks a random puzzle and enters StartPuzzle again, so the ids must
 * describe the finished game until its save has been deleted.
 */
#include "game/catalogue/gameplay_menu_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_tools.h"
#include "services/categories_repository.h"
#include "services/data_handler.h"
#include "services/save_game_service.h"
#include "services/settings_service.h"
#include "ui/internal_app_settings.h"

namespace Veltrane::TesselonEngine::Menu {

using Services::SaveGameService;
using Services::SettingsOptions;
using Services::SettingsService;
using AppSettings = Tools::Settings::InternalAppSettings;

void GameplayMenuController::OnCreated() {
  MenuController::OnCreated();
  // Overwrites the shared name, so a controller created later would take this one's place there.
  AppSettings::GameplayMenuControllerName = Name();
  engine::Log::Error("GameplayMenuController.OnCreated");
  if (Gameplay::PuzzleOverlay* overlay = GetOverlay<Gameplay::PuzzleOverlay>()) {
    puzzleOverlay = overlay->HandleOf<Gameplay::PuzzleOverlay>();
    const auto self = HandleOf<GameplayMenuController>();
    Subscriptions() += overlay->OnPuzzleComplete.Connect([this] { OnPuzzleComplete(); });
    // The callback holds a handle instead of this: once the controller is gone the key comes back
    // empty, and the overlay's SaveGame then writes nothing.
    overlay->CurrentSaveKey = [self] {
      const GameplayMenuController* c = self.Get();
      return c != nullptr ? c->CurrentSaveKey() : std::string();
    };
  }
  if (engine::Button* button = nextButton.Get()) {
    engine::GameObject* object = button->GetGameObject();
    if (auto* group = object->GetComponent<engine::CanvasGroup>())
      nextButtonCanvasGroup = group->HandleOf<engine::CanvasGroup>();
    if (auto* tween = object->GetComponent<Tween::TweenBase>())
      nextButtonTween = tween->HandleOf<Tween::TweenBase>();
    Subscriptions() += button->onClick.Connect([this] { NextButtonOnClick(); });
  }
}

std::string GameplayMenuController::CurrentSaveKey() const {
  if (puzzleId_.empty()) return {};
  // The settings id is passed first although the puzzle id leads in the name: puzzle "p7" with
  // preset "36" gives "p7-36".
  return Tools::PuzzleTools::CombineSettingsWithId(settingsId_, puzzleId_);
}

// Judged by the two input flags that PlayNext sets and HideNextButton clears, not by the tween, so
// it is true as soon as the button's fade-in begins.
bool GameplayMenuController::NextButtonShown() const {
  const engine::CanvasGroup* group = nextButtonCanvasGroup.Get();
  return group != nullptr && group->Interactable() && group->BlocksRaycasts();
}

void GameplayMenuController::HideNextButton() {
  if (engine::CanvasGroup* group = nextButtonCanvasGroup.Get()) {
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
  }
  if (Tween::TweenBase* tween = nextButtonTween.Get()) tween->StopTween(true);
}

void GameplayMenuController::StartPuzzle(const Model::PuzzleSettingsPackage& puzzlePackage,
                                         bool tryLoad) {
  HideNextButton();
  // A completion routine may still be waiting out its delay; left running, it would enable the
  // next button in the middle of the new game.
  if (!playNextRoutine_.IsNull()) {
    StopRoutine(playNextRoutine_);
    playNextRoutine_ = {};
  }
  CurrentPuzzle = Tools::PuzzleFactory::ToPuzzleDataPackage(puzzlePackage);
  // Both ids must be set before the load below, since CurrentSaveKey builds the name from them.
  puzzleId_ = puzzlePackage.puzzleId;
  settingsId_ = puzzlePackage.puzzleSettings.id;

  SaveGameService::SavedGamePtr saved;
  if (tryLoad) {
    const std::string key = CurrentSaveKey();
    saved = SaveGameService::LoadSavedGameData(key);
    // A save under this name that belongs to another puzzle or preset would lay out pieces the
    // cut does not have.
    if (saved != nullptr && (saved->settingsId != settingsId_ || saved->puzzleId != key)) {
      engine::Log::Warning(kCorruptSaveWarning);
      // The settings id comes from the record itself, which may differ from settingsId_.
      SaveGameService::DeleteSavedGameData(key, saved->settingsId);
      saved = nullptr;
    }
  }

  Gameplay::Puzzle* board = puzzle.Get();
  if (board == nullptr || CurrentPuzzle.puzzleData == nullptr) {
    engine::Log::Error("GameplayMenuController: puzzle {0} cannot be started", puzzleId_);
    return;
  }
  // The options are read at each start and set before Initialize, so a changed setting applies
  // from the next puzzle started.
  board->FreeSnapEnabled = SettingsService::GetSettingValue(SettingsOptions::FreeSnap);
  board->PiecesRotationEnabled = SettingsService::GetSettingValue(SettingsOptions::Rotation);
  board->ShuffleOnInitialized = SettingsService::GetSettingValue(SettingsOptions::ShufflePieces);
  board->Initialize(puzzlePackage.picItemData, CurrentPuzzle, saved,
                    Tools::Settings::PuzzleSettings::PuzzlePieceBoardSize);
}

void GameplayMenuController::OpenMainMenu() {
  MenuController::SetActive(AppSettings::MainMenuControllerName, true);
}

// Leaving the menu empties the board and cancels a pending next button, so anything worth saving
// has to be saved earlier, as SaveAndQuit does.
void GameplayMenuController::OnDeactivated() {
  if (Gameplay::Puzzle* board = puzzle.Get()) board->Clear();
  if (!playNextRoutine_.IsNull()) {
    StopRoutine(playNextRoutine_);
    playNextRoutine_ = {};
  }
}

void GameplayMenuController::OnPuzzleComplete() {
  SaveGameService::DeleteSavedGameData(CurrentSaveKey(), settingsId_);
  // Only one routine may be pending, as playNextRoutine_ can track and stop just the latest.
  if (!playNextRoutine_.IsNull()) StopRoutine(playNextRoutine_);
  playNextRoutine_ = StartRoutine(PlayNext());
}

engine::Routine GameplayMenuController::PlayNext() {
  co_await engine::WaitSeconds(PlayNextPuzzleDelay);
  // Cleared as soon as the wait ends, so StartPuzzle and OnDeactivated do not try to stop a
  // routine that is past its delay.
  playNextRoutine_ = {};
  if (engine::CanvasGroup* group = nextButtonCanvasGroup.Get()) {
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
  }
  if (Tween::TweenBase* tween = nextButtonTween.Get()) tween->PlayForward(true);
}

void GameplayMenuController::NextButtonOnClick() {
  if (Tween::TweenBase* tween = nextButtonTween.Get()) tween->PlayBackward(false);
  const Services::DataHandler* hub = Services::DataHandler::Instance();
  const Repositories::CategoriesRepository* catalogue =
      hub != nullptr ? hub->CategoryRepository() : nullptr;
  // A missing data handler, repository or puzzle all end as a null next, so one test below covers
  // them together with an empty option list, from which no index could be drawn.
  auto next = catalogue != nullptr ? catalogue->GetRandomPuzzleInfoObject() : nullptr;
  if (next == nullptr || next->Options.empty()) {
    engine::Log::Warning("GameplayMenuController: no built-in puzzle to play next");
    return;
  }
  // The package's picItemData is not filled in here and reaches the board with its default.
  Model::PuzzleSettingsPackage package;
  package.puzzleTexture = next->PuzzleTexture;
  package.puzzleId = next->Id;
  package.seed = next->Seed;
  package.puzzleSettings = next->Options[static_cast<size_t>(engine::Random::Range(
                                             0, static_cast<int>(next->Options.size())))]
                               ->PuzzleSettings();
  // Loading is asked for, so a random pick that already has a save for this preset resumes it.
  StartPuzzle(package, true);
}

}  // namespace Veltrane::TesselonEngine::Menu
