// The built-in catalogue and the picture library started in turn on one data folder: each keeps
// its own games, neither lists or misreads the other's, and the stars and saves survive both.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/scene/ad_placeholder_view.h"
#include "catalogue_test_support.h"
#include "content/base_picture_item_view_data.h"
#include "game/game_panel.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "library/catalogue/continue_playing_widget.h"
#include "library/last_progress.h"
#include "library/library_picture_item_component.h"
#include "library/my_puzzles_scroll_view.h"
#include "services/save_app_service.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Component::LastProgress;
using Tesselon::Scripts::Menu::Component::LibraryPictureItemComponent;
using Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu::MyPuzzlesScrollView;
using Veltrane::TesselonEngine::Services::SaveAppService;

class SharedFolderTest : public CatalogueTest {
 protected:
  // The library to its home feed, its pictures listed.
  void StartLibrary() {
    logs.Clear();
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    ASSERT_TRUE(StepUntil([] { return FirstPicture() != nullptr; }, 10 * kFramesPerSecond));
  }
  void StartCatalogue() {
    logs.Clear();
    Start();
  }
  static LibraryPictureItemComponent* FirstPicture() {
    for (auto* cell : FindAll<LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr && !cell->ItemData()->PictureID().empty()) return cell;
    }
    return nullptr;
  }
  // The first feed picture opened at its first piece count and a hint taken; its id.
  std::string PlayLibraryPicture() {
    LibraryPictureItemComponent* cell = FirstPicture();
    const std::string picture = cell->ItemData()->PictureID();
    EXPECT_TRUE(Click(cell->GetGameObject()));
    EXPECT_TRUE(StepUntil([] {
      return Find<Veltrane::TesselonEngine::Gameplay::PuzzleChooseDiffcultPanel>(true)->IsOpened();
    }));
    Step(kFramesPerSecond / 2);
    EXPECT_TRUE(Click(FindObject("PlayButton")));
    EXPECT_TRUE(StepUntil(
        [] { return Find<Tesselon::Scripts::Menu::Panel::View::GamePanel>(true)->IsGameReady(); },
        20 * kFramesPerSecond));
    // A full-screen ad placeholder may come first: closed by its button or its countdown.
    for (int i = 0; i < 20 * kFramesPerSecond && FindObject(AdPlaceholder::kFullScreenName); ++i) {
      if (!Click(FindObject(AdPlaceholder::kCloseButtonName))) Step();
    }
    Step(kFramesPerSecond / 2);
    EXPECT_TRUE(Click(FindObject("HintButton")));
    Step(2 * kFramesPerSecond);
    return picture;
  }
  void OpenMyPuzzles() {
    ASSERT_TRUE(Click(FindObject("Tab3")));
    Step(kFramesPerSecond / 2);
  }
  static std::vector<std::string> MyPuzzlesIds() {
    std::vector<std::string> ids;
    for (const auto& item : Find<MyPuzzlesScrollView>()->pictureItems)
      ids.push_back(item->PictureID());
    return ids;
  }
  // The home feed's continue card once its delay has passed (null data: nothing offered).
  LastProgress* ContinueCard() {
    Step(2 * kFramesPerSecond);
    return Find<LastProgress>(true);
  }
  static std::vector<std::string> ContinuePlaying() {
    std::vector<std::string> out;
    for (auto* widget : FindAll<Menu::ContinuePlayingWidget>())
      out.push_back(TextOf(widget->puzzleSettingLabel) + " " + TextOf(widget->progressLabel));
    return out;
  }
};

TEST_F(SharedFolderTest, TheCatalogueAndTheLibraryInTurnEachListOnlyTheirOwnGames) {
  // A catalogue game left with one piece placed.
  StartCatalogue();
  OpenFirstCategory();
  TapComponent(Difficulty(0));
  WaitForBoard();
  PuzzlePiece* piece = FrontTrayPiece();
  Carry(piece, CellOf(piece));
  ASSERT_EQ(piece->State, PuzzlePieceState::Board);
  Tap("BackButton");
  StopApp();
  ASSERT_TRUE(std::filesystem::exists(SaveFile(kFirstKey)));

  // The library offers nothing to continue: My Puzzles shows its empty hint.
  StartLibrary();
  LastProgress* idle = ContinueCard();
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->Data(), nullptr);
  OpenMyPuzzles();
  EXPECT_EQ(MyPuzzlesIds(), std::vector<std::string>{});
  EXPECT_TRUE(Find<MyPuzzlesScrollView>()->objPuzzleEmptyTip.Get()->ActiveSelf());
  StopApp();
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));

  // A library game left after a hint.
  StartLibrary();
  const std::string picture = PlayLibraryPicture();
  const int stars = SaveAppService::GetDiamand();
  session->App().Quit();
  session->RunFrames(1);
  StopApp();
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));

  // The catalogue continues its own game only, and saves it again (its record is now the latest).
  StartCatalogue();
  Tap("Tab0");
  EXPECT_EQ(ContinuePlaying(), std::vector<std::string>{"3*3 11%"});
  TapComponent(FindAll<Menu::ContinuePlayingWidget>().at(0));
  WaitForBoard();
  EXPECT_EQ(Overlay()->PiecesInSpot(), 1);
  Tap("BackButton");
  StopApp();
  EXPECT_EQ(UnexpectedErrors(logs), std::vector<std::string>{"GameplayMenuController.OnCreated"});
  EXPECT_TRUE(std::filesystem::exists(SaveFile(picture)));

  // The library continues its picture, lists it alone, and kept its stars.
  StartLibrary();
  LastProgress* card = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        card = Find<LastProgress>(true);
        return card != nullptr && card->Data() != nullptr && card->GetGameObject()->ActiveSelf();
      },
      8 * kFramesPerSecond));
  EXPECT_EQ(card->Data()->PuzzleId, picture);
  OpenMyPuzzles();
  EXPECT_EQ(MyPuzzlesIds(), std::vector<std::string>{picture});
  EXPECT_EQ(SaveAppService::GetDiamand(), stars);
  EXPECT_TRUE(std::filesystem::exists(SaveFile(kFirstKey)));
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

}  // namespace
}  // namespace TesselonApp::testing
