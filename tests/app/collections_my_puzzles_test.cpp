// My Puzzles in the whole app: the in-progress, finished and unlocked lists, newest first, with
// their empty hints, driven by the mouse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/collections_test_support.h"
#include "engine/ui/toggle.h"
#include "services/records/save_records.h"

namespace TesselonApp::testing {
namespace {

std::vector<std::string> PictureIds(const MyPuzzlesScrollView* view) {
  std::vector<std::string> ids;
  for (const auto& item : view->pictureItems)
    ids.push_back(item->PictureID());
  return ids;
}

TEST_F(CollectionsAppTest, MyPuzzlesListsInProgressFinishedAndUnlockedEntriesNewestFirst) {
  Launch();
  OpenTab(3);
  auto* view = Find<MyPuzzlesScrollView>();
  ASSERT_NE(view, nullptr);
  // Nothing played yet: the in-progress hint.
  EXPECT_TRUE(view->objPuzzleEmptyTip.Get()->ActiveSelf());
  EXPECT_TRUE(view->pictureItems.empty());

  // Games played meanwhile (the records the game screen writes) and one unlocked collection,
  // while another tab is shown (the home tab would offer the daily reward).
  OpenTab(2);
  SaveAppService::AddPlayedGame("normal", 33, "test", "P1", "36", "https://cdn.example/P1.jpg", 10,
                                36);
  SaveAppService::AddPlayedGame("normal", 33, "test", "P2", "36", "https://cdn.example/P2.jpg", 36,
                                36);
  SaveAppService::AddPlayedGame("normal", 34, "test", "P3", "64", "https://cdn.example/P3.jpg", 5,
                                64);
  Veltrane::TesselonEngine::Data::UnlockedCategoryData unlocked;
  unlocked.CategoryId = 41;
  unlocked.Name = "Harbour Lights";
  unlocked.Count = 10;
  unlocked.Diamond = 100;
  SaveAppService::AddUnlockCategory(unlocked);

  OpenTab(3);
  EXPECT_EQ(PictureIds(view), (std::vector<std::string>{"P3", "P1"}));
  EXPECT_FALSE(view->objPuzzleEmptyTip.Get()->ActiveSelf());
  EXPECT_EQ(view->mLoopListView.Get()->ItemTotalCount(), 1);  // two pictures to a row

  ASSERT_TRUE(Click(view->finishImageToggle.Get()->GetGameObject()));
  EXPECT_EQ(PictureIds(view), (std::vector<std::string>{"P2"}));
  EXPECT_FALSE(view->objFinishEmptyTip.Get()->ActiveSelf());

  ASSERT_TRUE(Click(view->collectionToggle.Get()->GetGameObject()));
  ASSERT_EQ(view->collectionItems.size(), 1u);
  EXPECT_EQ(view->collectionItems[0]->GetName(), "Harbour Lights");
  // The price paid, and unlocked: its cell shows no lock.
  EXPECT_EQ(view->collectionItems[0]->GetDiamandCount(), 100);
  Step(2);
  engine::GameObject* cell = Shown(view->mLoopListView.Get(), 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(FindIn(cell, "Lock", true)->ActiveSelf());
  EXPECT_FALSE(view->objCollectionEmptyTip.Get()->ActiveSelf());
}

TEST_F(CollectionsAppTest, AnEmptyCollectionsListOffersTheCollectionsTab) {
  Launch();
  OpenTab(3);
  auto* view = Find<MyPuzzlesScrollView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Click(view->collectionToggle.Get()->GetGameObject()));
  engine::GameObject* tip = view->objCollectionEmptyTip.Get();
  ASSERT_TRUE(tip->ActiveSelf());
  EXPECT_FALSE(view->objPuzzleEmptyTip.Get()->ActiveSelf());
  ASSERT_TRUE(Click(FindIn(tip, "ActionButton")));
  Step(kFramesPerSecond);
  EXPECT_NE(Find<CollectionsScrollListView>(), nullptr);
  auto* current = MenuController::ActiveMenuController()->CurrentOverlay();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->GetGameObject()->Name(), "CollectionsPanel");
}

}  // namespace
}  // namespace TesselonApp::testing
