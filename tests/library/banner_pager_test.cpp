// The banner pager: pages from "banner/home" repeated as a ring, the page dots, the 5 s advance,
// the release rule, staying inside the ring at both ends, and the retries after failed replies.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "library/banner_test_support.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

TEST(LibraryPageViewRules, ReleaseTurnsThePageByDirectionAndEdge) {
  struct Case {
    float velocity;
    float cornerX;
    int target;
  };
  // From page 10: slow releases snap back; a fling goes the way it was thrown, unless the page's
  // edge has already crossed the viewport's edge the other way.
  const std::vector<Case> cases = {
      {0.0f, -300.0f, 10},  {49.0f, 200.0f, 10}, {-49.0f, -200.0f, 10},
      {50.0f, 100.0f, 9},   {50.0f, 0.0f, 9},    {50.0f, -100.0f, 10},
      {-50.0f, 100.0f, 10}, {-50.0f, 0.0f, 11},  {-900.0f, -100.0f, 11},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LibraryPageView::EndDragTarget(10, c.velocity, c.cornerX), c.target)
        << "v " << c.velocity << " x " << c.cornerX;
  }
}

class BannerPagerTest : public BannerSceneTest {
 protected:
  LibraryPageView* StartPager(int collections) {
    SetBannerReply([this, collections](const engine::ServerRequest&) {
      return JsonReply(BannerJson(collections));
    });
    LibraryPageView* pager = BuildPager();
    pager->Init();
    AwaitReplies([pager] { return pager->mPageCount > 1; });
    return pager;
  }
  engine::ListView* List(LibraryPageView* pager) { return pager->mLoopListView.Get(); }
  std::string TemplateOf(LibraryPageView* pager, int page) {
    engine::ListItemView* view = List(pager)->GetShownItemByItemIndex(page);
    return view != nullptr ? view->TemplateName() : "";
  }
  static int SelectedDot(const LibraryPageView* pager) {
    int selected = -1;
    for (size_t k = 0; k < pager->mDotElemList.size(); ++k) {
      const auto& dot = pager->mDotElemList[k];
      if (dot.mDotSelect.Get()->ActiveSelf()) {
        EXPECT_EQ(selected, -1) << "two dots selected";
        EXPECT_FALSE(dot.mDotNormal.Get()->ActiveSelf());
        selected = static_cast<int>(k);
      }
    }
    return selected;
  }
};

TEST_F(BannerPagerTest, ThreeCollectionsMakeARingOfFourPagesThatTurnsEveryFiveSeconds) {
  LibraryPageView* pager = StartPager(3);
  ASSERT_EQ(pager->mPageCount, 400);
  ASSERT_EQ(pager->Pages().size(), 400u);
  EXPECT_EQ(pager->mPageDotCount, 4);
  ASSERT_EQ(pager->mDotElemList.size(), 4u);
  EXPECT_EQ(pager->mDotElemList[2].mDotElemRoot.Get()->Name(), "dot2");
  EXPECT_TRUE(pager->Pages()[4]->sCategoryItemData == nullptr);  // the daily page
  EXPECT_EQ(pager->Pages()[7]->GetName(), "Collection 2");
  EXPECT_EQ(pager->Pages()[7], pager->Pages()[3]);

  // Starts on the daily page of the second period.
  EXPECT_EQ(pager->CurrentPage(), 4);
  EXPECT_EQ(TemplateOf(pager, 4), LibraryPageView::kDailyTemplate);
  EXPECT_EQ(SelectedDot(pager), 0);
  auto events = AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "library_page_show"), events.end());

  // The daily page shows its date and, once downloaded, its picture.
  auto* daily = List(pager)->GetShownItemByItemIndex(4)->GetComponent<LibraryPageDailyItemView>();
  EXPECT_EQ(daily->mDayText.Get()->GetText(), "5");
  EXPECT_EQ(daily->mMonthText.Get()->GetText(), "March");
  AwaitReplies([daily] { return static_cast<bool>(daily->mImageSelect.Get()->GetTexture()); });
  EXPECT_TRUE(daily->mImageSelect.Get()->GetGameObject()->ActiveSelf());

  runner->RunSeconds(4.9);
  EXPECT_EQ(pager->CurrentPage(), 4);
  for (int expected : {5, 6, 7, 8, 9}) {
    runner->RunSeconds(5.0);
    EXPECT_EQ(pager->CurrentPage(), expected);
    EXPECT_EQ(SelectedDot(pager), expected % 4);
    EXPECT_EQ(TemplateOf(pager, expected), expected % 4 == 0
                                               ? LibraryPageView::kDailyTemplate
                                               : LibraryPageView::kCollectionTemplate);
  }
}

TEST_F(BannerPagerTest, TurningPastEitherEndStaysInsideTheRing) {
  LibraryPageView* pager = StartPager(3);
  engine::ListView* list = List(pager);

  // Forward from the very last page: the daily page again, in range.
  list->MovePanelToItemIndex(399, 0.0f);
  runner->RunFrames(2);
  ASSERT_EQ(pager->CurrentPage(), 399);
  pager->AutoScroll();
  runner->RunSeconds(1.5);
  EXPECT_GE(pager->CurrentPage(), 0);
  EXPECT_LT(pager->CurrentPage(), 400);
  EXPECT_EQ(pager->CurrentPage() % 4, 0);
  EXPECT_EQ(SelectedDot(pager), 0);

  // Flung backward from the very first page: the last collection, in range.
  list->MovePanelToItemIndex(0, 0.0f);
  runner->RunFrames(2);
  ASSERT_EQ(pager->CurrentPage(), 0);
  list->GetScrollRect()->SetVelocity({600.0f, 0.0f});
  pager->OnEndDrag();
  runner->RunSeconds(1.5);
  EXPECT_GT(pager->CurrentPage(), 0);
  EXPECT_LT(pager->CurrentPage(), 400);
  EXPECT_EQ(pager->CurrentPage() % 4, 3);
  EXPECT_EQ(SelectedDot(pager), 3);
}

TEST_F(BannerPagerTest, OnePageOrThePlaceholderNeverTurnsOutOfRange) {
  // Only the daily page: one dot, nothing to turn to.
  LibraryPageView* pager = StartPager(0);
  EXPECT_EQ(pager->mPageCount, 100);
  EXPECT_EQ(pager->mDotElemList.size(), 1u);
  EXPECT_EQ(pager->CurrentPage(), 1);
  runner->RunSeconds(11.0);
  EXPECT_EQ(pager->CurrentPage(), 1);
  List(pager)->MovePanelToItemIndex(0, 0.0f);
  runner->RunFrames(2);
  List(pager)->GetScrollRect()->SetVelocity({600.0f, 0.0f});
  pager->OnEndDrag();
  runner->RunSeconds(1.5);
  EXPECT_GE(pager->CurrentPage(), 0);
  EXPECT_LT(pager->CurrentPage(), 100);
  EXPECT_EQ(SelectedDot(pager), 0);

  // The placeholder alone (the service never answers well): one page, no dots.
  SetBannerReply([](const engine::ServerRequest&) { return JsonReply("{}", 500); });
  LibraryPageView* waiting = BuildPager();
  waiting->Init();
  EXPECT_EQ(waiting->mPageCount, 1);
  waiting->AutoScroll();
  waiting->mLoopListView.Get()->GetScrollRect()->SetVelocity({-600.0f, 0.0f});
  waiting->OnEndDrag();
  runner->RunSeconds(1.0);
  EXPECT_EQ(waiting->CurrentPage(), 0);
  EXPECT_TRUE(waiting->mDotElemList.empty());
}

TEST_F(BannerPagerTest, BadRepliesAreRetriedThreeTimesTwoSecondsApartThenGivenUp) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"server error", 500, "{}"},
      {"truncated", 200, R"({"code":200,"data":{"categoryList":[{"name":"A")"},
      {"no data", 200, R"({"code":200,"msg":"ok"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logs.Clear();
    bannerRequests = 0;
    SetBannerReply([c](const engine::ServerRequest&) { return JsonReply(c.body, c.status); });
    LibraryPageView* pager = BuildPager();
    pager->Init();
    for (int attempt = 1; attempt <= 4; ++attempt) {
      AwaitReplies([&] { return bannerRequests == attempt && pager->bannerRetryCount == attempt; });
      EXPECT_EQ(pager->bannerRetryCount, attempt);
      runner->RunSeconds(1.9);
      EXPECT_EQ(bannerRequests, attempt) << "retried too early";
      // Up to the retry going out and no further: a failed reply handled within a fixed slack
      // would start the next 2 s from inside it.
      for (int frame = 0; frame < 13 && bannerRequests == attempt; ++frame) {
        runner->RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    }
    const std::string prefix = "failed to get home banner data: ";
    AwaitReplies([&] { return !LoggedLine(engine::LogLevel::Error, prefix).empty(); });
    EXPECT_GT(LoggedLine(engine::LogLevel::Error, prefix).size(), prefix.size());
    EXPECT_NE(LoggedLine(engine::LogLevel::Warning, "Home banner request failed"), "");
    runner->RunSeconds(10.0);
    EXPECT_EQ(bannerRequests, 4);
    EXPECT_EQ(pager->mPageCount, 1);
    EXPECT_TRUE(pager->mDotElemList.empty());
    engine::Destroy(pager->GetGameObject());
    runner->RunFrames(1);
  }
}

TEST_F(BannerPagerTest, AfterGivingUpTheNextShowAsksAgain) {
  LibraryPageView* pager = BuildPager();
  pager->Init();
  AwaitReplies([&] { return pager->bannerRetryCount == 1; });
  for (int i = 0; i < 3; ++i) {
    runner->RunSeconds(2.1);
    AwaitReplies([&] { return pager->bannerRetryCount == i + 2; });
  }
  ASSERT_EQ(bannerRequests, 4);
  SetBannerReply([this](const engine::ServerRequest&) { return JsonReply(BannerJson(2)); });
  pager->GetGameObject()->SetActive(false);
  pager->GetGameObject()->SetActive(true);
  AwaitReplies([pager] { return pager->mPageCount > 1; });
  EXPECT_EQ(bannerRequests, 5);
  EXPECT_EQ(pager->mPageCount, 300);
  EXPECT_EQ(pager->mDotElemList.size(), 3u);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
