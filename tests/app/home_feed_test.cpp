// The home tab in the whole app, from launch, driven by the mouse: the feed on category 31, the
// next page near the bottom, the category grid popup, and a first start that shows the eight
// built-in pictures before the service's "For You" list.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "content/api_path.h"
#include "content/category_picture_local_data.h"
#include "engine/io/content_server.h"
#include "engine/io/preference_store.h"
#include "library/favorable_popup.h"
#include "library/gem_group_item.h"
#include "library/home_category_item.h"
#include "library/home_tree_scroll_view.h"
#include "library/library_category_grid_popup.h"
#include "library/library_panel.h"
#include "library/library_picture_item_component.h"
#include "services/save_app_service.h"
#include "ui/newbee_manager.h"

namespace TesselonApp::testing {
namespace {

namespace MainMenu = Tesselon::Scripts::Menu::MiscControls::MainMenu;
using Tesselon::Scripts::Menu::Panel::Popup::LibraryCategoryGridPopup;
using Veltrane::TesselonEngine::Data::CategoryPictureLocalData;

class HomeAppTest : public AppTest {
 protected:
  // A second start of the same install: the home feed opens on "New".
  void StartAgain() {
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    Step(4);
    StopApp();
    // A new process would count the home tab's activations from zero again.
    Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel::ResetForTests();
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    feed = Find<MainMenu::HomeTreeScrollView>();
    ASSERT_NE(feed, nullptr);
    ASSERT_TRUE(
        StepUntil([&] { return feed->CurrentCategoryId() == 31 && !feed->Pictures().empty(); }));
  }
  // The picture codes the shown cells hold, top to bottom.
  std::vector<std::string> ShownCodes() const {
    std::vector<std::string> codes;
    for (auto* cell : FindAll<Tesselon::Scripts::Menu::Component::LibraryPictureItemComponent>()) {
      if (cell->ItemData() != nullptr) codes.push_back(cell->ItemData()->PictureID());
    }
    return codes;
  }
  int PageRequests(int categoryId, int page) const {
    int n = 0;
    for (const auto& r :
         RequestsTo(Tesselon::Scripts::Net::APIPath::Paths::GetCategoryPictureList)) {
      const auto body = nlohmann::json::parse(r.body);
      if (body.value("categoryId", 0) == categoryId && body.value("pageNum", 0) == page) ++n;
    }
    return n;
  }

  MainMenu::HomeTreeScrollView* feed = nullptr;
};

TEST_F(HomeAppTest, TheFeedShowsNewWithItsStripAndStarCounter) {
  StartAgain();
  EXPECT_EQ(feed->CurrentCategoryName(), "New");
  // The preload's list, no second request for it.
  EXPECT_EQ(feed->Pictures().size(), 60u);
  EXPECT_EQ(PageRequests(31, 1), 1);
  ASSERT_TRUE(StepUntil([&] { return !ShownCodes().empty(); }));
  EXPECT_EQ(ShownCodes().front(), feed->Pictures().at(0)->PictureID());
  ASSERT_NE(feed->CategoryList(), nullptr);
  EXPECT_TRUE(feed->CategoryList()->IsFilled());
  EXPECT_EQ(feed->CategoryList()->CurrentSelectItemId(),
            feed->CategoryList()->Tabs().front()->itemId);
  // The star counter on the home tab shows the first start's 100 stars.
  engine::GameObject* counter = FindObject("GemGroupItem");
  ASSERT_NE(counter, nullptr);
  engine::Text* stars = counter->FindChild("Count")->GetComponent<engine::Text>();
  EXPECT_EQ(stars->GetText(), "100");
}

TEST_F(HomeAppTest, ScrollingToTheBottomAsksForPageTwoOnce) {
  StartAgain();
  ClearRequests();
  engine::GameObject* list = FindObject("LibraryTreeScrollView");
  ASSERT_NE(list, nullptr);
  // Low on the list, below the banner and the strip, which scroll sideways.
  const engine::Vector2 from = ScreenCentre(list) - engine::Vector2{0.0f, 250.0f};
  // Swipe up until the bottom of the 60 pictures is reached, and on past it.
  for (int i = 0; i < 40 && feed->Pictures().size() == 60; ++i) {
    DragAt(from, {0.0f, 420.0f}, 4);
    Step(8);
  }
  ASSERT_TRUE(StepUntil([&] { return feed->Pictures().size() > 60; }));
  for (int i = 0; i < 20 && FindObject("EndLogo") == nullptr; ++i) {
    DragAt(from, {0.0f, 420.0f}, 4);
    Step(8);
  }
  EXPECT_EQ(PageRequests(31, 2), 1);
  EXPECT_EQ(PageRequests(31, 3), 0);  // "New" has 75 pictures: the second page is the last
  EXPECT_EQ(feed->Pictures().size(), 75u);
  EXPECT_TRUE(feed->IsCategoryComplete(31));
  EXPECT_NE(FindObject("EndLogo"), nullptr);
}

TEST_F(HomeAppTest, TheGridPopupSwitchesTheCategoryAndTheStrip) {
  StartAgain();
  ASSERT_TRUE(StepUntil([&] { return FindObject("ExpandButton") != nullptr; }));
  ASSERT_TRUE(Click(FindObject("ExpandButton")));
  Step(16);
  auto* popup = Find<LibraryCategoryGridPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->SelectedCategoryId(), 31);
  const auto tiles = popup->Tiles();
  ASSERT_GE(tiles.size(), 4u);
  MainMenu::HomeCategoryItem* pick = tiles.back();
  const int picked = pick->GetCategotyID();
  ASSERT_NE(picked, 31);
  ASSERT_TRUE(Click(pick->GetGameObject()));
  ASSERT_TRUE(
      StepUntil([&] { return feed->CurrentCategoryId() == picked && !feed->Pictures().empty(); }));
  EXPECT_EQ(feed->CurrentCategoryName(), pick->ItemData()->GetName());
  EXPECT_EQ(feed->CategoryList()->CurrentSelectItemId(), picked);
  EXPECT_EQ(PageRequests(picked, 1), 1);
  Step(32);
  EXPECT_FALSE(popup->GetGameObject()->ActiveInHierarchy());
}

TEST_F(HomeAppTest, TheTabBarSwitchesPagesAndTheFirstReturnHomeOffersTheDailyReward) {
  StartAgain();
  auto* home = Find<Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel>();
  ASSERT_NE(home, nullptr);
  const std::vector<const char*> pages = {"DailyPanel", "CollectionsPanel", "MyPuzzlesPanel"};
  for (size_t i = 0; i < pages.size(); ++i) {
    ASSERT_TRUE(Click(FindObject("Tab" + std::to_string(i + 1))));
    Step(kFramesPerSecond / 2);
    EXPECT_NE(FindObject(pages[i]), nullptr) << pages[i];
    EXPECT_FALSE(home->GetGameObject()->ActiveSelf());
  }
  ASSERT_TRUE(Click(FindObject("Tab0")));
  Step(kFramesPerSecond / 2);
  EXPECT_TRUE(home->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel::OnEnableCountThisRun(), 2);
  // The daily reward, claimed into the star counter.
  engine::GameObject* reward = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (reward = FindObject("GetRewardPopup")) != nullptr; }));
  ASSERT_TRUE(StepUntil([&] { return FindIn(reward, "ClaimButton") != nullptr; }));
  ASSERT_TRUE(Click(FindIn(reward, "ClaimButton")));
  const auto* stars = FindObject("GemGroupItem")->FindChild("Count")->GetComponent<engine::Text>();
  ASSERT_TRUE(StepUntil([&] { return stars->GetText() == "105"; }, 5 * kFramesPerSecond));
  EXPECT_EQ(Veltrane::TesselonEngine::Services::SaveAppService::GetDiamand(), 105);
}

// Two puzzles completed in an earlier run: the home tab's first activation of the next start comes
// before the popup canvas is ready, and the once-ever rating offer must still reach the player.
TEST_F(HomeAppTest, TheRatingOfferOfAnEarlierRunOpensAtTheNextStart) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  engine::Preferences().SetInt("Favorat_complete_count", 2);
  engine::Preferences().Save();
  StopApp();
  Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel::ResetForTests();
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  auto* rating = Find<Tesselon::Scripts::Menu::Panel::Popup::FavorablePopup>(true);
  ASSERT_NE(rating, nullptr);
  ASSERT_TRUE(StepUntil([&] { return rating->IsOpened(); }, 2 * kFramesPerSecond));
  EXPECT_EQ(engine::Preferences().GetInt("HasShowFavorablePopup", 0), 1);
}

// The service is one of the test's own, so that "For You" can be held back.
class HomeFirstStartTest : public HomeAppTest {
 protected:
  void SetUp() override {
    HomeAppTest::SetUp();
    service.On(
        "POST", Tesselon::Scripts::Net::APIPath::Paths::GetCategoryPictureList,
        [this](const engine::ServerRequest& request) {
          const int id = nlohmann::json::parse(request.body).value("categoryId", 0);
          if (id == 32) forYou.wait();
          nlohmann::json rows = nlohmann::json::array();
          for (int k = 0; k < 10; ++k) {
            const std::string code = "F" + std::to_string(id) + "_" + std::to_string(k);
            rows.push_back({{"code", code}, {"url", service.BaseUrl() + "/" + code + ".jpg"}});
          }
          engine::ServerResponse reply;
          reply.body = nlohmann::json{{"code", 200}, {"total", 10}, {"rows", rows}}.dump();
          return reply;
        });
    service.On("GET", Tesselon::Scripts::Net::APIPath::Paths::GetCategoryList,
               [](const engine::ServerRequest&) {
                 engine::ServerResponse reply;
                 reply.body = R"({"code":200,"data":[{"categoryId":32,"name":"For You","sort":1},
                                 {"categoryId":31,"name":"New","sort":2}]})";
                 return reply;
               });
    ASSERT_TRUE(service.Start());
  }
  void TearDown() override {
    Release();
    HomeAppTest::TearDown();
    service.Stop();
  }
  void Release() {
    std::call_once(released, [this] { gate.set_value(); });
  }

  engine::ContentServer service;
  std::promise<void> gate;
  std::shared_future<void> forYou = gate.get_future().share();
  std::once_flag released;
};

TEST_F(HomeFirstStartTest, TheEightBuiltInPicturesComeFirstWithTheGuideOnTheFirstThenForYou) {
  ASSERT_TRUE(StartApp({"--content-host", service.BaseUrl()}));
  ASSERT_TRUE(StepUntilMainScene());
  feed = Find<MainMenu::HomeTreeScrollView>();
  ASSERT_NE(feed, nullptr);
  ASSERT_TRUE(StepUntil([&] { return feed->Pictures().size() == 8; }));
  Step(4);
  const auto shown = ShownCodes();
  ASSERT_FALSE(shown.empty());
  for (const std::string& code : shown)
    EXPECT_TRUE(CategoryPictureLocalData::HasPreSetPic(code)) << code;
  EXPECT_EQ(feed->CurrentCategoryName(), "For You");
  EXPECT_EQ(feed->CategoryList()->CurrentSelectItemId(), 32);
  // The guide's finger points at the first picture.
  ASSERT_TRUE(StepUntil([&] { return feed->IsPlayingNewbie(); }, 3 * kFramesPerSecond));
  ASSERT_NE(NewbeeManager::Instance(), nullptr);
  EXPECT_EQ(NewbeeManager::Instance()->CurrentStep(), NewbeeStep::Newbee_FirstOpenPictrue);

  Release();
  ASSERT_TRUE(StepUntil([&] { return feed->Pictures().size() == 10; }));
  Step(4);
  EXPECT_EQ(feed->Pictures().at(0)->PictureID(), "F32_0");
  EXPECT_EQ(ShownCodes().front(), "F32_0");
}

}  // namespace
}  // namespace TesselonApp::testing
