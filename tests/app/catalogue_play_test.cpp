// The built-in catalogue end to end: "tesselon --catalogue" headless, driven by taps and drags
// from the first frame: categories, a category's puzzles, a game solved by hand, the next button,
// "Load Game?" over a save, and the settings tab's switches.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scene/catalogue_templates.h"
#include "catalogue_test_support.h"
#include "engine/io/preference_store.h"
#include "engine/ui/text.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "game/catalogue/puzzle_overlay.h"
#include "library/catalogue/categories_tab.h"
#include "library/catalogue/category_overlay.h"
#include "library/catalogue/category_widget.h"
#include "library/catalogue/continue_playing_widget.h"
#include "library/catalogue/home_tab.h"
#include "library/catalogue/puzzle_item_widget.h"
#include "library/catalogue/puzzle_setting_widget.h"
#include "library/catalogue/settings_option_widget.h"
#include "library/catalogue/settings_tab.h"
#include "puzzle/board/puzzle.h"
#include "services/records/save_record_codec.h"
#include "services/settings_service.h"
#include "ui/prompt_popup.h"

namespace TesselonApp::testing {
namespace {

TEST_F(CatalogueTest, ACategoryOpensItsPuzzlesADifficultyStartsItAndTheNextButtonFollowsASolve) {
  Start();
  // The categories tab lists the catalogue in order, each by its first puzzle's picture.
  Tap("Tab1");
  std::vector<Menu::CategoryWidget*> categories = FindAll<Menu::CategoryWidget>();
  ASSERT_EQ(categories.size(), 3u);
  const std::vector<std::string> names = {"Nature", "Patterns", "Dreams"};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(TextOf(categories[i]->nameLabel), names[i]);
    EXPECT_NE(categories[i]->icon.Get()->GetTexture().Get(), nullptr);
  }
  TapComponent(categories[0]);
  auto* page = Find<Menu::CategoryOverlay>();
  ASSERT_TRUE(page->IsCurrent());
  EXPECT_EQ(TextOf(page->categoryName), "Nature");
  ASSERT_EQ(page->puzzleWidgets.size(), 3u);
  std::vector<std::string> labels;
  for (const auto& w : page->puzzleWidgets.at(0).Get()->puzzleSettingsWidgets)
    labels.push_back(TextOf(w.Get()->label));
  EXPECT_EQ(labels, (std::vector<std::string>{"3*3", "4*4", "6*6"}));

  // The smallest difficulty: a fresh game on the gameplay canvas with the stored options.
  TapComponent(Difficulty(0));
  WaitForBoard();
  EXPECT_EQ(Board()->PuzzleData->puzzleId, "nature-garden");
  EXPECT_EQ(Board()->PuzzlePieces.size(), 9u);
  EXPECT_EQ(Controller()->CurrentSaveKey(), kFirstKey);
  EXPECT_TRUE(Board()->FreeSnapEnabled);
  EXPECT_FALSE(Board()->PiecesRotationEnabled);
  EXPECT_TRUE(Board()->ShuffleOnInitialized);
  EXPECT_EQ(TrayPieces().size(), 9u);
  EXPECT_FALSE(Controller()->NextButtonShown());

  // Every lock counts: the label follows, and the last one completes the puzzle.
  std::vector<int> progress;
  for (PuzzlePiece* piece : Board()->PuzzlePieces) {
    piece->OnSnappedToPuzzleBoard +=
        [this, &progress](PuzzlePiece*, Gameplay::PuzzlePieceEventOrigin) {
          progress.push_back(Overlay()->PuzzleProgress());
        };
  }
  SolveByHand();
  for (PuzzlePiece* piece : Board()->PuzzlePieces)
    ASSERT_EQ(piece->State, PuzzlePieceState::Board) << piece->indexX << "," << piece->indexY;
  ASSERT_EQ(progress.size(), 9u);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_EQ(TextOf(Overlay()->puzzleProgressWidget.Get()->label), "100%");
  EXPECT_FALSE(std::filesystem::exists(SaveFile(kFirstKey)));

  // The next button waits its delay, then starts another built-in puzzle.
  EXPECT_FALSE(Controller()->NextButtonShown());
  ASSERT_TRUE(StepUntil([this] { return Controller()->NextButtonShown(); }, 2 * kFramesPerSecond));
  Step(30);
  ASSERT_TRUE(Click(FindObject(CatalogueTemplates::kNextButtonName)));
  EXPECT_FALSE(Controller()->NextButtonShown());
  WaitForBoard();
  EXPECT_EQ(Overlay()->PiecesInSpot(), 0);
  EXPECT_FALSE(TrayPieces().empty());
  EXPECT_EQ(TextOf(Overlay()->puzzleProgressWidget.Get()->label), "0%");
  // The canvas's own creation line is the one error of the run.
  EXPECT_EQ(UnexpectedErrors(logs), std::vector<std::string>{"GameplayMenuController.OnCreated"});
}

TEST_F(CatalogueTest, ASavedGameAsksLoadGameRestoresOnYesAndAMismatchedSaveStartsFresh) {
  Start();
  OpenFirstCategory();
  // No save yet: the difficulty starts at once.
  TapComponent(Difficulty(0));
  WaitForBoard();
  ASSERT_EQ(Find<Menu::PromptOverlay>(true)->IsOpened(), false);
  PuzzlePiece* piece = FrontTrayPiece();
  const engine::Vector2Int cell = piece->Cell();
  Carry(piece, CellOf(piece));
  ASSERT_EQ(piece->State, PuzzlePieceState::Board);
  Tap("BackButton");
  ASSERT_TRUE(std::filesystem::exists(SaveFile(kFirstKey)));
  ASSERT_TRUE(Find<Menu::CategoryOverlay>()->IsCurrent());

  // The same difficulty now asks first; "Yes" restores the layout.
  TapComponent(Difficulty(0));
  auto* prompt = Find<Menu::PromptOverlay>();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(prompt->IsOpened());
  EXPECT_EQ(TextOf(prompt->title), "Load Game?");
  EXPECT_EQ(TextOf(prompt->accept), "Yes");
  EXPECT_EQ(TextOf(prompt->reject), "No");
  ASSERT_TRUE(Click(prompt->acceptButton.Get()->GetGameObject()));
  WaitForBoard();
  EXPECT_FALSE(prompt->IsOpened());
  EXPECT_EQ(Board()->PieceAt(cell.x, cell.y)->State, PuzzlePieceState::Board);
  EXPECT_EQ(Overlay()->PiecesInSpot(), 1);
  EXPECT_EQ(TextOf(Overlay()->puzzleProgressWidget.Get()->label), "11%");
  Tap("BackButton");

  // The home tab offers the saved game with its progress.
  Tap("BackButton");  // the category page's
  Tap("Tab0");
  std::vector<Menu::ContinuePlayingWidget*> saved = FindAll<Menu::ContinuePlayingWidget>();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(TextOf(saved[0]->progressLabel), "11%");
  EXPECT_EQ(TextOf(saved[0]->puzzleSettingLabel), "3*3");

  // A save under that name for another preset is set aside with a warning: a fresh game.
  StopApp();
  {
    Veltrane::TesselonEngine::Data::SavedGameData wrong;
    wrong.puzzleId = kFirstKey;
    wrong.settingsId = "catalogue_16";
    Veltrane::TesselonEngine::Data::PuzzlePieceSaveData far;
    far.boardLocation = {3, 3};
    far.state = PuzzlePieceState::Board;
    wrong.data.push_back(far);
    std::ofstream(SaveFile(kFirstKey)) << Veltrane::TesselonEngine::Data::EncodeSaveRecord(wrong);
  }
  Start();
  OpenFirstCategory();
  TapComponent(Difficulty(0));
  prompt = Find<Menu::PromptOverlay>();
  ASSERT_TRUE(prompt->IsOpened());
  ASSERT_TRUE(Click(prompt->acceptButton.Get()->GetGameObject()));
  WaitForBoard();
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Warning, Menu::GameplayMenuController::kCorruptSaveWarning));
  EXPECT_FALSE(std::filesystem::exists(SaveFile(kFirstKey)));
  EXPECT_EQ(Overlay()->PiecesInSpot(), 0);
  EXPECT_EQ(TrayPieces().size(), 9u);

  // "No" over a fresh save starts the puzzle fresh as well.
  Carry(FrontTrayPiece(), CellOf(FrontTrayPiece()));
  Tap("BackButton");
  ASSERT_TRUE(std::filesystem::exists(SaveFile(kFirstKey)));
  TapComponent(Difficulty(0));
  ASSERT_TRUE(Click(Find<Menu::PromptOverlay>()->rejectButton.Get()->GetGameObject()));
  WaitForBoard();
  EXPECT_EQ(Overlay()->PiecesInSpot(), 0);
}

TEST_F(CatalogueTest, TheSettingsSwitchesPersistAndChangeTheNextGame) {
  Start();
  EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::FreeSnap));
  EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::Rotation));
  EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::ShufflePieces));
  Tap("Tab2");
  for (const char* row : {"FreeSnapOption", "RotationOption", "ShufflePiecesOption"}) {
    engine::GameObject* option = FindObject(row);
    ASSERT_NE(option, nullptr) << row;
    ASSERT_TRUE(Click(FindIn(option, "Switch"))) << row;
    Settle(20);
  }
  EXPECT_EQ(engine::Preferences().GetInt("App_Settings_FreeSnap", -1), 0);
  EXPECT_EQ(engine::Preferences().GetInt("App_Settings_Rotation", -1), 1);
  EXPECT_EQ(engine::Preferences().GetInt("App_Settings_ShufflePieces", -1), 0);

  // The info button explains the option.
  ASSERT_TRUE(Click(FindIn(FindObject("RotationOption"), "InfoButton")));
  Settle();
  auto* prompt = Find<Menu::PromptOverlay>();
  ASSERT_TRUE(prompt->IsOpened());
  EXPECT_EQ(TextOf(prompt->title), "Rotate Puzzle");
  EXPECT_EQ(TextOf(prompt->description), "Rotates puzzle pieces when you click on them.");
  EXPECT_FALSE(prompt->rejectButton.Get()->GetGameObject()->ActiveSelf());
  ASSERT_TRUE(Click(prompt->acceptButton.Get()->GetGameObject()));
  Settle();
  EXPECT_FALSE(prompt->IsOpened());

  // A second start reads them back, and the switches show them.
  StopApp();
  Start();
  Tap("Tab2");
  for (auto* widget : FindAll<Menu::SettingsOptionWidget>()) {
    const float expected = SettingsService::GetSettingValue(widget->setting) ? 0.0f : 1.0f;
    EXPECT_EQ(widget->setting == SettingsOptions::Rotation, expected == 0.0f);
    auto* knob = widget->toggleTween.Get();
    EXPECT_NEAR(knob->GetGameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x,
                expected == 0.0f ? 50.0f : -50.0f, 0.5f);
  }

  // The next game applies them: no free snap, turned pieces in cell order, turned back by a tap.
  OpenFirstCategory();
  TapComponent(Difficulty(0));
  WaitForBoard();
  EXPECT_FALSE(Board()->FreeSnapEnabled);
  EXPECT_TRUE(Board()->PiecesRotationEnabled);
  EXPECT_FALSE(Board()->ShuffleOnInitialized);
  for (size_t i = 0; i < Board()->PuzzlePieces.size(); ++i) {
    const PuzzlePiece* p = Board()->PuzzlePieces[i];
    EXPECT_EQ(static_cast<size_t>(p->indexY * 3 + p->indexX), i);
  }
  // Onto the middle cell: without free snap nothing locks there (only an inner piece is near
  // its own cell there, and it has no locked neighbour), so the piece lies loose.
  PuzzlePiece* piece = FrontTrayPiece();
  Carry(piece, ScreenPoint(Board()->GetPiecesPositionByIndexPos(1, 1)));
  ASSERT_EQ(piece->State, PuzzlePieceState::Overlay);
  const auto before = piece->Direction;
  const size_t sounds = audio->Plays().size();
  ClickAt(ScreenPoint(piece->WorldPosition()));
  Step(4);
  EXPECT_EQ(static_cast<int>(piece->Direction), (static_cast<int>(before) + 1) % 4);
  bool rotateSound = false;
  for (size_t i = sounds; i < audio->Plays().size(); ++i)
    rotateSound = rotateSound || audio->Plays()[i].clip.find("rotate") != std::string::npos;
  EXPECT_TRUE(rotateSound);
}

TEST_F(CatalogueTest, WithRotationOnTheStartTurnsAreSilentAndAPieceLockedTurnedSitsUpright) {
  Start();
  SettingsService::SetSettingValue(SettingsOptions::Rotation, true);
  OpenFirstCategory();
  const size_t soundsBefore = audio->Plays().size();
  TapComponent(Difficulty(0));
  WaitForBoard();
  ASSERT_TRUE(Board()->PiecesRotationEnabled);
  ASSERT_TRUE(Board()->FreeSnapEnabled);
  for (size_t i = soundsBefore; i < audio->Plays().size(); ++i)
    EXPECT_EQ(audio->Plays()[i].clip.find("rotate"), std::string::npos) << audio->Plays()[i].clip;

  PuzzlePiece* piece = FrontTrayPiece();
  ASSERT_NE(piece, nullptr);
  if (piece->Direction == Gameplay::PuzzlePieceDirection::Up)
    piece->RotateTo(Gameplay::PuzzlePieceDirection::Left, false,
                    Gameplay::PuzzlePieceEventOrigin::SaveFile);
  ASSERT_NE(piece->Direction, Gameplay::PuzzlePieceDirection::Up);
  Carry(piece, CellOf(piece));
  ASSERT_EQ(piece->State, PuzzlePieceState::Board);
  EXPECT_EQ(piece->Direction, Gameplay::PuzzlePieceDirection::Up);
  EXPECT_EQ(Overlay()->PiecesInSpot(), 1);
}

}  // namespace
}  // namespace TesselonApp::testing
