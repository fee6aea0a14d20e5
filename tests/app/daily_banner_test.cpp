// The banner pager on the home feed and the Daily tab, in the whole app on the embedded content
// service, driven by the mouse from launch.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/daily_test_support.h"

namespace TesselonApp::testing {
namespace {

TEST_F(BannerDailyAppTest, ThePagerShowsTodayAndTheFeaturedCollectionsAndTurnsEveryFiveSeconds) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  // The first start opens the feed on the category strip; a swipe down brings the pager in.
  Step(kFramesPerSecond);
  DragAt({270.0f, 520.0f}, {0.0f, -420.0f}, 6);
  Step(kFramesPerSecond);
  LibraryPageView* pager = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    pager = Find<LibraryPageView>();
    return pager != nullptr && pager->mPageCount > 1;
  }));
  // Today's banner with its three featured collections: four pages, repeated.
  const auto banner = RequestsTo("/app-api/api/banner/home");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(banner[0].body).value("date", ""), Today());
  EXPECT_EQ(pager->mPageDotCount, 4);
  EXPECT_EQ(pager->mPageCount, 400);
  EXPECT_EQ(pager->mDotElemList.size(), 4u);
  EXPECT_EQ(pager->Pages()[0]->GetName(), Today());
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(SelectedDot(pager), 0);

  // The daily page is on screen, with today's picture once it is downloaded.
  ASSERT_TRUE(StepUntil([&] {
    const auto* page = ShownPage<LibraryPageDailyItemView>(pager, 4);
    return page != nullptr && page->mImageSelect.Get()->GetTexture();
  }));

  Step(5 * kFramesPerSecond);
  EXPECT_EQ(pager->CurrentPage(), 5);
  EXPECT_EQ(SelectedDot(pager), 1);
  Step(5 * kFramesPerSecond);
  EXPECT_EQ(pager->CurrentPage(), 6);
  EXPECT_EQ(SelectedDot(pager), 2);

  // A swipe to the left turns one page at once, and the 5 s count starts again from it.
  ASSERT_TRUE(Drag(PagerArea(pager), {-180.0f, 0.0f}, 4));
  Step(kFramesPerSecond);
  EXPECT_EQ(pager->CurrentPage(), 7);
  EXPECT_EQ(SelectedDot(pager), 3);
  Step(3 * kFramesPerSecond);
  EXPECT_EQ(pager->CurrentPage(), 7);
  Step(2 * kFramesPerSecond);
  EXPECT_EQ(pager->CurrentPage(), 8);
  EXPECT_EQ(SelectedDot(pager), 0);

  // A swipe up that starts on the pager scrolls the feed and leaves the page where it is.
  engine::GameObject* pages = PagerArea(pager);
  const float before = ScreenCentre(pages).y;
  DragAt(ScreenCentre(pages), {4.0f, 240.0f}, 6);
  Step(kFramesPerSecond / 2);
  EXPECT_GT(ScreenCentre(pages).y, before + 100.0f);
  EXPECT_EQ(pager->CurrentPage(), 8);
}

TEST_F(BannerDailyAppTest, TheDailyTabListsTheLastThreeMonthsWithTodaysPicture) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  Step(kFramesPerSecond);
  ASSERT_TRUE(Click(TabButton(1)));
  DailyTreeScrollView* tree = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    tree = Find<DailyTreeScrollView>();
    return tree != nullptr && tree->mLoopListView.Get()->IsInitialized();
  }));
  const auto daily = RequestsTo("/app-api/api/item/daily/list");
  ASSERT_EQ(daily.size(), 1u);
  const nlohmann::json body = nlohmann::json::parse(daily[0].body);
  EXPECT_EQ(body.value("startTime", ""), "2020-01-01");
  EXPECT_EQ(body.value("endTime", ""), Today());

  // The service publishes every day from the first of the month three months back: those three
  // months whole, and this month's days before today (none on the first).
  const CalendarDate today = TodayDate();
  std::vector<std::string> expected;
  for (int back = 0; back <= 3; ++back) {
    int month = today.month - back;
    int year = today.year;
    if (month < 1) {
      month += 12;
      --year;
    }
    if (back == 0 && today.day == 1) continue;
    std::string name = LibraryPageDailyItemView::MonthName(month);
    if (year != today.year) name += " " + std::to_string(year);
    expected.push_back(name);
  }
  std::vector<std::string> names;
  for (const auto& section : tree->Sections())
    names.push_back(section.name);
  EXPECT_EQ(names, expected);
  const auto& oldest = tree->Sections().back();
  EXPECT_EQ(oldest.children.size(), static_cast<size_t>(std::stoi(oldest.total)));

  // Row 0 is today's picture, the same one the banner shows; the newest month heads row 1.
  ASSERT_NE(tree->Today(), nullptr);
  EXPECT_EQ(tree->Today()->GetName(), Today());
  const LibraryPageView* pager = Find<LibraryPageView>(true);
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(tree->Today()->PictureID(), pager->Pages()[0]->PictureID());
  ASSERT_TRUE(StepUntil([&] {
    const auto* page = ShownRow<LibraryPageDailyItemView>(tree, 0);
    return page != nullptr && page->mImageSelect.Get()->GetTexture();
  }));
  EXPECT_EQ(ShownRow<LibraryPageDailyItemView>(tree, 0)->mDayText.Get()->GetText(),
            std::to_string(today.day));
  const auto* head = ShownRow<TreeViewItemHead>(tree, 1);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->mTextDesc.Get()->GetText(), "0/" + tree->Sections().front().total);

  // Tapping the head closes the month; the month below moves up to row 2.
  ASSERT_TRUE(Click(head->GetGameObject()));
  Step(2);
  const auto* next = ShownRow<TreeViewItemHead>(tree, 2);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->TreeItemIndex(), 1);
}

TEST_F(BannerDailyAppTest, DailyPagesOpenTheChooserAndCollectionPagesTheirDetail) {
  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  Step(kFramesPerSecond);
  DragAt({270.0f, 520.0f}, {0.0f, -420.0f}, 6);
  Step(kFramesPerSecond);
  LibraryPageView* pager = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    pager = Find<LibraryPageView>();
    return pager != nullptr && pager->mPageCount > 1;
  }));
  const std::string dailyCode = pager->Pages()[0]->PictureID();

  // Today's page of the pager: the chooser on the gameplay canvas, with that picture.
  ASSERT_TRUE(Click(PagerArea(pager)));
  ASSERT_TRUE(
      StepUntil([] { return CurrentOn(AppSettings::GameplayMenuControllerName) != nullptr; },
                2 * kFramesPerSecond));
  EXPECT_EQ(CurrentOn(AppSettings::GameplayMenuControllerName)->GetGameObject()->Name(),
            AppSettings::ChooseDiffcultPanelGameOverlayName);
  EXPECT_EQ(ChooserPictureId(), dailyCode);
  BackToMainMenu();

  // A featured collection: its detail on the sub-view canvas.
  const int collectionPage = pager->CurrentPage() + 1;
  pager->AutoScroll();
  Step(kFramesPerSecond);
  ASSERT_EQ(pager->CurrentPage(), collectionPage);
  ASSERT_TRUE(Click(PagerArea(pager)));
  ASSERT_TRUE(StepUntil([] { return CurrentOn(AppSettings::SubViewControllerName) != nullptr; },
                        2 * kFramesPerSecond));
  EXPECT_EQ(CurrentOn(AppSettings::SubViewControllerName)->GetGameObject()->Name(),
            AppSettings::CollectionDetailPanelGameOverlayName);
  BackToMainMenu();

  // A cell of the Daily tab: yesterday's picture (or, on the 1st, the last of last month).
  ASSERT_TRUE(Click(TabButton(1)));
  DailyTreeScrollView* tree = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    tree = Find<DailyTreeScrollView>();
    return tree != nullptr && tree->mLoopListView.Get()->IsInitialized();
  }));
  Step(kFramesPerSecond);
  const auto* row = ShownRow<Tesselon::Scripts::Menu::Component::DailyPictureItemList>(tree, 2);
  ASSERT_NE(row, nullptr);
  const auto* cell = row->mItemList[0].Get();
  ASSERT_TRUE(Click(cell->GetGameObject()));
  ASSERT_TRUE(
      StepUntil([] { return CurrentOn(AppSettings::GameplayMenuControllerName) != nullptr; },
                2 * kFramesPerSecond));
  EXPECT_EQ(ChooserPictureId(), tree->Sections().front().children[0]->PictureID());
}

TEST_F(BannerDailyAppTest, ServiceFaultsAreLoggedAndRetriedWithoutLosingTheScreens) {
  using TesselonTools::ContentFault;
  using TesselonTools::ContentRoute;
  ASSERT_TRUE(StartApp());
  TesselonTools::EmbeddedContentService* service = session->ContentService();
  ASSERT_NE(service, nullptr);
  service->SetFault(ContentRoute::HomeBanner, ContentFault::ServerError, 2);
  service->SetFault(ContentRoute::DailyList, ContentFault::Truncated, 1);
  ASSERT_TRUE(StepUntilMainScene());

  // Two failed banners, each retried 2 s later; the third reply fills the pager.
  LibraryPageView* pager = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        pager = Find<LibraryPageView>(true);
        return pager != nullptr && pager->mPageCount > 1;
      },
      8 * kFramesPerSecond));
  EXPECT_EQ(RequestsTo("/app-api/api/banner/home").size(), 3u);
  EXPECT_EQ(pager->mPageCount, 400);
  int warnings = 0;
  for (const std::string& line : logs.Texts(engine::LogLevel::Warning))
    warnings += line.rfind("Home banner request failed", 0) == 0 ? 1 : 0;
  EXPECT_EQ(warnings, 2);

  // A truncated Daily reply: the error line and an empty list, asked for again on the next show.
  ASSERT_TRUE(Click(TabButton(1)));
  ASSERT_TRUE(StepUntil([&] {
    for (const std::string& line : logs.Texts(engine::LogLevel::Error)) {
      if (line.rfind("获取分类列表失败: ", 0) == 0) return true;
    }
    return false;
  }));
  DailyTreeScrollView* tree = Find<DailyTreeScrollView>();
  ASSERT_NE(tree, nullptr);
  EXPECT_FALSE(tree->mLoopListView.Get()->IsInitialized());
  ASSERT_TRUE(Click(TabButton(2)));
  Step(kFramesPerSecond);
  ASSERT_TRUE(Click(TabButton(1)));

  ASSERT_TRUE(StepUntil([&] { return tree->mLoopListView.Get()->IsInitialized(); }));
  EXPECT_EQ(RequestsTo("/app-api/api/item/daily/list").size(), 2u);
  EXPECT_FALSE(tree->Sections().empty());
}

}  // namespace
}  // namespace TesselonApp::testing
