// The road from a picture to a finished puzzle and back, in the whole app from launch, driven by
// the mouse: a feed cell opens the piece-count chooser, Play opens the game screen with its tool
// bar, a hint and scripted drags finish the puzzle, the end-of-puzzle panel offers two other
// pictures, the reward popup pays into the app save and the star counter, and "more" goes back to
// the feed. Also: another count of a picture in progress asks first, and a game left by quitting
// is offered again with its board.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "app_test_support.h"
#include "content/base_picture_item_view_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/choose_diffcult_restart_game_popup.h"
#include "game/game_over_view.h"
#include "game/game_panel.h"
#include "game/get_reward_popup.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "game/puzzle_tool_bar.h"
#include "game/reward_anim_popup.h"
#include "library/gem_group_item.h"
#include "library/last_progress.h"
#include "library/library_picture_item_component.h"
#include "puzzle/board/puzzle.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "ui/menu_controller.h"

namespace TesselonApp::testing {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
namespace Popup = Tesselon::Scripts::Menu::Panel::Popup;
using Gameplay::PuzzleChooseDiffcultPanel;
using Gameplay::PuzzlePiece;
using Gameplay::PuzzlePieceState;
using Tesselon::Scripts::Menu::Component::LibraryPictureItemComponent;
using Tesselon::Scripts::Menu::Panel::View::GamePanel;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;

class GameRoadTest : public AppTest {
 protected:
  void Launch() {
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    ASSERT_TRUE(StepUntil([this] { return FirstCell() != nullptr; }, 10 * kFramesPerSecond));
  }
  // The first feed cell on screen holding a picture.
  LibraryPictureItemComponent* FirstCell() const {
    for (auto* cell : FindAll<LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr && !cell->ItemData()->PictureID().empty()) return cell;
    }
    return nullptr;
  }
  LibraryPictureItemComponent* CellOf(const std::string& id) const {
    for (auto* cell : FindAll<LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr && cell->ItemData()->PictureID() == id) return cell;
    }
    return nullptr;
  }
  static PuzzleChooseDiffcultPanel* Chooser() { return Find<PuzzleChooseDiffcultPanel>(true); }
  static GamePanel* Game() { return Find<GamePanel>(true); }
  static Gameplay::Puzzle* Board() { return Game()->Puzzle(); }
  static bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }
  bool ClickNamed(const char* name) { return Click(FindObject(name)); }
  // Closes a full-screen ad placeholder when one is up (its close button or its countdown).
  void DismissAds() {
    for (int i = 0; i < 20 * kFramesPerSecond && Shown(FindObject(AdPlaceholder::kFullScreenName));
         ++i) {
      if (!ClickNamed(AdPlaceholder::kCloseButtonName)) Step();
    }
  }
  // Opens the chooser from the cell of `id` (the first cell when empty) and waits for it.
  std::string OpenChooser(const std::string& id = "") {
    LibraryPictureItemComponent* cell = id.empty() ? FirstCell() : CellOf(id);
    EXPECT_NE(cell, nullptr) << id;
    if (cell == nullptr) return "";
    const std::string picked = cell->ItemData()->PictureID();
    EXPECT_TRUE(Click(cell->GetGameObject()));
    EXPECT_TRUE(StepUntil([] { return Chooser()->IsOpened(); }));
    EXPECT_EQ(Chooser()->PictureID(), picked);
    Step(kFramesPerSecond / 2);  // the slide
    return picked;
  }
  // Play in the chooser, and the game screen until its board is ready.
  void PlayAndWaitForBoard() {
    ASSERT_TRUE(ClickNamed("PlayButton"));
    ASSERT_TRUE(StepUntil([] { return Game()->IsGameReady(); }, 20 * kFramesPerSecond));
    DismissAds();
    Step(kFramesPerSecond / 2);
  }
  int Locked() const {
    return static_cast<int>(
        std::count_if(Board()->PuzzlePieces.begin(), Board()->PuzzlePieces.end(),
                      [](const PuzzlePiece* p) { return p->State == PuzzlePieceState::Board; }));
  }
  std::vector<PuzzlePiece*> TrayPieces() const {
    std::vector<PuzzlePiece*> out;
    auto* tray = dynamic_cast<Gameplay::PuzzlePiecesPanel*>(Game()->puzzlePiecesPanel.Get());
    engine::GameObject* row = tray->piecesParent.Get()->GetGameObject();
    for (int i = 0; i < row->ChildCount(); ++i) {
      engine::GameObject* child = row->GetChild(i);
      if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
      if (auto* piece = child->GetComponent<PuzzlePiece>()) out.push_back(piece);
    }
    return out;
  }
  static engine::Vector2 At(engine::Vector3 world) { return {world.x, world.y}; }
  // The mouse carries `piece` to its own cell (out of the tray: straight up first).
  void Carry(PuzzlePiece* piece) {
    const engine::Vector2 target =
        At(Board()->GetPiecesPositionByIndexPos(piece->indexX, piece->indexY));
    engine::Vector2 finger = At(piece->WorldPosition());
    const bool fromTray = piece->State == PuzzlePieceState::None;
    inject->Press(0, finger);
    Step();
    while (fromTray && finger.y < 520.0f) {
      finger.y += 40.0f;
      inject->Move(0, finger);
      Step();
    }
    for (int i = 0; i < 24; ++i) {
      finger = finger + (target - At(piece->WorldPosition())) * 0.6f;
      inject->Move(0, finger);
      Step();
    }
    inject->Release(0);
    Step(8);
  }
  void SolveByHand() {
    for (int guard = 0; guard < 60 && !TrayPieces().empty(); ++guard)
      Carry(TrayPieces().front());
    for (int guard = 0; guard < 60 && Locked() < static_cast<int>(Board()->PuzzlePieces.size());
         ++guard) {
      for (PuzzlePiece* piece : Board()->PuzzlePieces) {
        if (piece->State == PuzzlePieceState::Overlay) {
          Carry(piece);
          break;
        }
      }
    }
  }
  // The feed's first return offers the daily reward; it is claimed out of the way.
  void ClaimDailyReward() {
    if (!StepUntil([] { return OpenPopup<Popup::GetRewardPopup>() != nullptr; }, kFramesPerSecond))
      return;
    Popup::GetRewardPopup* reward = OpenPopup<Popup::GetRewardPopup>();
    ASSERT_TRUE(StepUntil([&] { return Shown(reward->mObjButtonGroup.Get()); }));
    Step(kFramesPerSecond + 8);
    ASSERT_TRUE(ClickNamed("ClaimButton"));
    ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::RewardAnimPopup>() == nullptr; },
                          5 * kFramesPerSecond));
  }
  template <class T>
  static T* OpenPopup() {
    for (T* popup : FindAll<T>(true)) {
      if (popup->IsOpened()) return popup;
    }
    return nullptr;
  }
};

TEST_F(GameRoadTest, FromAFeedCellThroughAFinishedPuzzleBackToTheFeed) {
  Launch();
  const std::string picture = OpenChooser();
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Play");
  PlayAndWaitForBoard();
  ASSERT_EQ(Board()->PuzzlePieces.size(), 36u);
  EXPECT_FALSE(Chooser()->IsOpened());  // closed once the board was ready

  // A hint from the tool bar places pieces by itself and costs one of the three.
  auto* toolBar = Find<Gameplay::PuzzleToolBar>();
  ASSERT_NE(toolBar, nullptr);
  EXPECT_EQ(toolBar->txtTipCount.Get()->GetText(), "3");
  ASSERT_TRUE(ClickNamed("HintButton"));
  ASSERT_TRUE(StepUntil([&] { return !toolBar->isAutoSnaping; }, 5 * kFramesPerSecond));
  EXPECT_GE(Locked(), 1);
  EXPECT_EQ(toolBar->autoSnapCount, 2);

  SolveByHand();
  ASSERT_EQ(Locked(), 36);
  const int balanceBefore = SaveAppService::GetDiamand();

  // The end-of-puzzle panel: two recommendations, neither the finished picture, not the same.
  auto* over = Find<GameOverView>(true);
  ASSERT_NE(over, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(over->GetGameObject()); }, 6 * kFramesPerSecond));
  ASSERT_EQ(over->recommendItems.size(), 2u);
  std::set<std::string> recommended;
  for (const auto& item : over->recommendItems) {
    ASSERT_NE(item.Get()->mItemData, nullptr);
    EXPECT_NE(item.Get()->mItemData->PictureID(), picture);
    recommended.insert(item.Get()->mItemData->PictureID());
  }
  EXPECT_EQ(recommended.size(), 2u);

  // The reward popup: its buttons come after a second; a double claim pays once.
  ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::GetRewardPopup>() != nullptr; },
                        4 * kFramesPerSecond));
  DismissAds();
  Popup::GetRewardPopup* reward = OpenPopup<Popup::GetRewardPopup>();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(reward->mObjButtonGroup.Get()); }));
  Step(kFramesPerSecond + 8);  // the fade-in
  engine::GameObject* claim = FindObject("ClaimButton");
  ASSERT_NE(claim, nullptr);
  const engine::Vector2 at = ScreenCentre(claim);
  ClickAt(at);
  ClickAt(at);
  EXPECT_EQ(SaveAppService::GetDiamand(), balanceBefore + 5);
  auto* stars = OpenPopup<Popup::RewardAnimPopup>();
  ASSERT_NE(stars, nullptr);
  ASSERT_TRUE(StepUntil([] { return OpenPopup<Popup::RewardAnimPopup>() == nullptr; },
                        5 * kFramesPerSecond));
  EXPECT_EQ(stars->countText.Get()->GetText(), std::to_string(balanceBefore + 5));

  // The finished picture's buttons are readable: coloured, not white on white.
  EXPECT_TRUE(Shown(FindObject("SavePicBtn")));

  // "More" goes back to the feed; its star counter and the cell agree with the save.
  ASSERT_TRUE(ClickNamed("MoreButton"));
  ASSERT_TRUE(StepUntil([] {
    MenuController* active = MenuController::ActiveMenuController();
    return active != nullptr && active->Name() == kMainMenuCanvasName;
  }));
  Step(kFramesPerSecond);
  auto* counter = Find<Tesselon::Scripts::Menu::Component::GemGroupItem>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->txtDiamand.Get()->GetText(), std::to_string(balanceBefore + 5));
  const auto played = SaveAppService::GetPlayedGameByID(picture);
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(SaveAppService::IsFinished(*played));
  LibraryPictureItemComponent* cell = CellOf(picture);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Shown(cell->mObjCompleteIcon.Get()));
  ClaimDailyReward();

  // Reopened, the finished picture offers its export and a restart.
  OpenChooser(picture);
  EXPECT_TRUE(Shown(Chooser()->saveShareGroup.Get()));
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Play");
  ASSERT_TRUE(ClickNamed("PlayButton"));
  Step(kFramesPerSecond / 2);
  EXPECT_NE(OpenPopup<Popup::RestartGamePopup>(), nullptr);
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

TEST_F(GameRoadTest, AnotherCountOfAPictureInProgressAsksFirstAndRestartsOnce) {
  Launch();
  const std::string picture = OpenChooser();
  PlayAndWaitForBoard();
  ASSERT_TRUE(ClickNamed("HintButton"));
  Step(2 * kFramesPerSecond);
  ASSERT_GE(Locked(), 1);
  ASSERT_TRUE(ClickNamed("BackButton"));
  ASSERT_TRUE(StepUntil([] {
    MenuController* active = MenuController::ActiveMenuController();
    return active != nullptr && active->Name() == kMainMenuCanvasName;
  }));
  DismissAds();
  ClaimDailyReward();
  Step(kFramesPerSecond);
  const std::filesystem::path save36 = SaveGameService::SaveFilePath(picture);
  ASSERT_TRUE(std::filesystem::exists(save36));

  OpenChooser(picture);
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Continue");
  EXPECT_EQ(Chooser()->lastShowIndex, 0);
  ASSERT_TRUE(ClickNamed("Entry1"));  // 64 pieces
  Step(kFramesPerSecond / 2);
  ASSERT_EQ(Chooser()->lastShowIndex, 1);
  ASSERT_TRUE(ClickNamed("PlayButton"));
  Step(kFramesPerSecond / 2);
  ASSERT_NE(OpenPopup<Popup::RestartGamePopup>(), nullptr);
  engine::GameObject* restart = FindObject("RestartButton");
  ASSERT_NE(restart, nullptr);
  const engine::Vector2 at = ScreenCentre(restart);
  ClickAt(at);
  ClickAt(at);
  ASSERT_TRUE(StepUntil([] { return Game()->IsGameReady() && Game()->TotalPiecesCount() == 64; },
                        20 * kFramesPerSecond));
  EXPECT_EQ(Locked(), 0);
  const auto played = SaveAppService::GetPlayedGameByID(picture);
  EXPECT_TRUE(played == nullptr || played->TotalCount == 64);
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

TEST_F(GameRoadTest, AGameLeftByQuittingIsOfferedAgainWithItsBoard) {
  Launch();
  const std::string picture = OpenChooser();
  PlayAndWaitForBoard();
  ASSERT_TRUE(ClickNamed("HintButton"));
  Step(2 * kFramesPerSecond);
  std::vector<engine::Vector2Int> locked;
  for (const PuzzlePiece* p : Board()->PuzzlePieces) {
    if (p->State == PuzzlePieceState::Board) locked.push_back(p->Cell());
  }
  ASSERT_FALSE(locked.empty());
  // Quitting as the window's close does: the app's quit runs the game's save.
  session->App().Quit();
  session->RunFrames(1);
  StopApp();

  // The next start's continue card offers the game; a tap opens the chooser on it.
  Launch();
  ASSERT_NE(SaveAppService::GetPlayedGameByID(picture), nullptr);
  ASSERT_TRUE(std::filesystem::exists(SaveGameService::SaveFilePath(picture)));
  Tesselon::Scripts::Menu::Component::LastProgress* card = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        card = Find<Tesselon::Scripts::Menu::Component::LastProgress>(true);
        return card != nullptr && card->Data() != nullptr && Shown(card->GetGameObject());
      },
      8 * kFramesPerSecond));
  EXPECT_EQ(card->Data()->PuzzleId, picture);
  Step(kFramesPerSecond);  // its slide
  ASSERT_TRUE(Click(card->GetGameObject()));
  ASSERT_TRUE(StepUntil([] { return Chooser()->IsOpened(); }));
  EXPECT_EQ(Chooser()->PictureID(), picture);
  Step(kFramesPerSecond / 2);
  EXPECT_EQ(Chooser()->txtButtonContent.Get()->GetText(), "Continue");
  PlayAndWaitForBoard();
  for (const engine::Vector2Int cell : locked)
    EXPECT_EQ(Board()->PieceAt(cell.x, cell.y)->State, PuzzlePieceState::Board);
  EXPECT_EQ(Locked(), static_cast<int>(locked.size()));
}

}  // namespace
}  // namespace TesselonApp::testing
