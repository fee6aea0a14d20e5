// The Collections tab, the collection detail and unlocking by stars in the whole app on the
// embedded content service, driven by the mouse from launch.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/collections_test_support.h"
#include "library/collections_picture_item_component.h"

namespace TesselonApp::testing {
namespace {

using Tesselon::Scripts::Menu::Component::CollectionsPictureItemComponent;

TEST_F(CollectionsAppTest, TheTabListsTheCollectionsAndBuyingOneWritesTheAppSaveOnce) {
  Launch();
  ASSERT_EQ(SaveAppService::GetDiamand(), 100);  // the first start's gift
  CollectionsScrollListView* list = OpenCollections();
  ASSERT_NE(list, nullptr);

  // Every collection of "category/my_favourite", in its order, at 100 stars.
  const auto replies = RequestsTo("/app-api/api/category/my_favourite");
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_FALSE(list->collections.empty());
  for (const auto& collection : list->collections)
    EXPECT_EQ(collection->GetDiamandCount(), 100);
  auto* cell = Shown(list->mLoopListView.Get(), 0)->GetComponent<CollectionsPictureItemComponent>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->mTxtDesc.Get()->GetText(), list->collections[0]->GetName());
  EXPECT_TRUE(cell->mLockIcon.Get()->ActiveSelf());
  const auto first = list->collections[0];

  CollectionDetailPanel* detail = OpenCollection(list, 0);
  ASSERT_NE(detail, nullptr);
  auto* grid = detail->mGridView.Get();
  EXPECT_EQ(grid->mTxtTitle.Get()->GetText(), first->GetName());
  EXPECT_EQ(grid->mTxtCount.Get()->GetText(), "100");
  ASSERT_EQ(static_cast<int>(grid->pictures.size()), first->GetImageCount());
  EXPECT_TRUE(grid->pictures[0]->IsFree);
  EXPECT_FALSE(grid->pictures[1]->IsFree);
  EXPECT_EQ(
      RequestsTo("/app-api/api/item/list").back().body,
      nlohmann::json({{"categoryId", first->GetCategotyID()}, {"pageNum", 1}, {"pageSize", 100}})
          .dump());
  engine::GameObject* buy = detail->btnBuy.Get()->GetGameObject();
  ASSERT_TRUE(buy->ActiveInHierarchy());

  ASSERT_TRUE(Click(buy));
  Step(kFramesPerSecond / 4);
  const std::string expected =
      "{\"Diamand\":0,\"PlayedPuzzleDatas\":[],\"UnlockedCategoryDatas\":[{\"CategoryId\":" +
      std::to_string(first->GetCategotyID()) + ",\"PictureURL\":\"" + first->PictureURL() +
      "\",\"Count\":" + std::to_string(first->GetImageCount()) + ",\"Diamond\":100,\"Name\":\"" +
      first->GetName() + "\"}]}";
  EXPECT_EQ(AppSaveText(), expected);
  EXPECT_FALSE(buy->ActiveSelf());
  EXPECT_EQ(FindIn(detail->GetGameObject(), "GemGroupItem")
                ->GetComponentInChildren<engine::Text>()
                ->GetText(),
            "0");

  // A second tap that still reaches the handler takes nothing and writes nothing.
  detail->OnBuyCollectionClicked();
  EXPECT_EQ(AppSaveText(), expected);
  EXPECT_EQ(OpenToast(), "");

  // Back on the tab, the cell has lost its lock.
  ASSERT_TRUE(Click(FindIn(detail->GetGameObject(), "BackButton")));
  Step(kFramesPerSecond);
  EXPECT_FALSE(cell->mLockIcon.Get()->ActiveSelf());
}

TEST_F(CollectionsAppTest, WithTooFewStarsTheToastSaysSoAndNothingIsWritten) {
  Launch();
  SaveAppService::AddDiamand(-1);  // 99 of the 100 a collection costs
  const std::string before = AppSaveText();
  CollectionsScrollListView* list = OpenCollections();
  ASSERT_NE(list, nullptr);
  CollectionDetailPanel* detail = OpenCollection(list, 1);
  ASSERT_NE(detail, nullptr);

  ASSERT_TRUE(Click(detail->btnBuy.Get()->GetGameObject()));
  Step();
  EXPECT_EQ(OpenToast(), "Not enough stars, Complete puzzles to earn more");
  EXPECT_EQ(AppSaveText(), before);
  EXPECT_EQ(SaveAppService::GetDiamand(), 99);
  EXPECT_TRUE(SaveAppService::GetUnlockCollectionsDataList().empty());
  EXPECT_TRUE(detail->btnBuy.Get()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(detail->IsOpened());
}

}  // namespace
}  // namespace TesselonApp::testing
