// The home feed against an in-process content service: the first fill (built-in pictures on a
// first start, category 31 otherwise), paging by 60, the end row, category switches, and what
// happens when replies come late, for the wrong category, broken or not at all.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/api_path.h"
#include "content/category_picture_cache.h"
#include "content/net_settings.h"
#include "engine/io/content_server.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "library/home_category_item.h"
#include "library/home_tree_scroll_view.h"
#include "library/library_fixture.h"
#include "library/library_picture_item_list.h"
#include "startup/app_domain.h"

namespace Tesselon::Scripts::Menu::Testing {
namespace {

using MiscControls::MainMenu::HomeCategoryItem;
using MiscControls::MainMenu::HomeTreeScrollView;
using MiscControls::MainMenu::MainStickyHeadCategoryList;
using Veltrane::TesselonEngine::AppDomain;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;

// Runs the home feed against an in-process content server and follows its rows, its pictures and
// the page requests it sends. Each test picks first or later start, sets pageReply, calls
// BuildFeed and then waits: Settle delivers replies without running frames, RunUntil runs frames
// as well. Hold and Release keep one category's replies back, so a test can scroll or switch
// category while a page is on its way. Row counts below include two fixed rows, the page on top
// and the category strip, and then either a loading row, an end row or neither.
engine::ServerResponse Json(const std::string& body, int status = 200) {
  engine::ServerResponse response;
  response.status = status;
  response.body = body;
  return response;
}

// `count` rows of category `id` starting at `first`, of `total`.
std::string Page(int id, int first, int count, int64_t total) {
  nlohmann::json rows = nlohmann::json::array();
  // The number in a code counts through the whole category, not from the start of the page:
  // Page(31, 60, 1, 61) holds the single row P31_60. A code therefore shows both the category and
  // the page that a picture came from.
  for (int k = first; k < first + count; ++k) {
    const std::string code = "P" + std::to_string(id) + "_" + std::to_string(k);
    rows.push_back({{"code", code}, {"url", "https://cdn.example/" + code + ".jpg"}});
  }
  return nlohmann::json{{"code", 200}, {"total", total}, {"rows", rows}}.dump();
}

std::unique_ptr<GameObject> Row(const std::string& name, float height) {
  auto row = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
  auto* rect = row->GetRectTransform();
  rect->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height});
  return row;
}

// A scroll view with its viewport (masked) and content under `object`.
engine::ScrollRect* ScrollView(GameObject* object, bool vertical) {
  auto* scroll = object->AddComponent<engine::ScrollRect>();
  // Exactly one axis scrolls. The feed is vertical and the tabs inside its strip are horizontal.
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  GameObject* viewport = UiObject("Viewport", object);
  auto* viewportRect = viewport->GetRectTransform();
  viewportRect->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  viewport->AddComponent<engine::RectMask>();
  GameObject* content = UiObject("Content", viewport);
  content->GetRectTransform()->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  scroll->SetViewport(viewportRect);
  scroll->SetContent(content->GetRectTransform());
  return scroll;
}

class HomeFeedTest : public LibrarySceneTest {
 protected:
  void SetUp() override {
    LibrarySceneTest::SetUp();
    // Content address, cached pages, category list and start-up state are shared by the whole
    // process, so they are reset before the test and again in TearDown.
    Net::NetSettings::Reset();
    CategoryPictureCache::Instance().Clear();
    CategoryPictureCache::Instance().SetCategoryItemListResponse(nullptr);
    AppDomain::ResetForTests();
    // A phone: two pictures a row.
    engine::Screen::SetSize(540, 960);
    // 540 x 960 pixels at 160 dots per inch is a screen of about 3.4 by 6 inches.
    engine::Screen::SetDpi(160.0f);
    server.On("POST", Net::APIPath::Paths::GetCategoryPictureList,
              [this](const engine::ServerRequest& request) {
                const auto body = nlohmann::json::parse(request.body);
                const int id = body.value("categoryId", 0);
                const int page = body.value("pageNum", 0);
                std::shared_future<void> gate;
                std::function<engine::ServerResponse(int, int)> reply;
                {
                  // Gate and reply are copied under the lock, and the wait comes after it is given
                  // up. Release takes the same mutex, so a handler waiting with the lock held
                  // would keep the gate shut for good.
                  std::lock_guard<std::mutex> lock(mutex);
                  // Decided when the request arrives: Hold has to come before the action that
                  // sends it.
                  if (id == heldCategory) gate = held;
                  reply = pageReply;
                }
                if (gate.valid()) gate.wait();
                return reply(id, page);
              });
    // Six categories, of which the strip takes four: the one with sort 0 and the one with a price
    // are left out. The first two are listed with 32 ahead of 31, so "For You" is the first tab.
    server.On("GET", Net::APIPath::Paths::GetCategoryList, [](const engine::ServerRequest&) {
      return Json(R"({"code":200,"data":[
        {"categoryId":32,"name":"For You","sort":1},
        {"categoryId":31,"name":"New","sort":2},
        {"categoryId":50,"name":"Hidden","sort":0},
        {"categoryId":51,"name":"Paid","sort":3,"diamand":100},
        {"categoryId":40,"name":"Cats","sort":4},
        {"categoryId":41,"name":"Sea","sort":5}]})");
    });
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Net::NetSettings::SetContentHost(server.BaseUrl()));
    BuildCanvases();
  }
  void TearDown() override {
    // Must come before Stop, because a handler still waiting at the gate could not finish.
    Release();
    server.Stop();
    Net::NetSettings::Reset();
    CategoryPictureCache::Instance().Clear();
    CategoryPictureCache::Instance().SetCategoryItemListResponse(nullptr);
    AppDomain::ResetForTests();
    engine::Screen::Reset();
    LibrarySceneTest::TearDown();
  }

  // A later start: the start-up object reads "FirstOpen" = 1.
  void NotFirstStart() {
    // Written before the component is created, since that is what reads it. A test that skips this
    // helper runs as a first start.
    engine::Preferences().SetInt(AppDomain::kFirstOpenKey, 1);
    GameObject::Create("AppDomain")->AddComponent<AppDomain>();
  }

  // Works once per test: a promise hands out its future a single time, and a second call would
  // throw.
  void Hold(int categoryId) {
    std::lock_guard<std::mutex> lock(mutex);
    heldCategory = categoryId;
    held = gate.get_future().share();
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    // Setting a promise twice throws. The check lets TearDown call Release whether or not the test
    // has done so already.
    if (heldCategory != 0) gate.set_value();
    heldCategory = 0;
  }

  // The feed in a 1080 x 1600 view with the row templates it asks for.
  void BuildFeed() {
    GameObject* root = UiObject("Feed", nullptr);
    root->GetRectTransform()->SetSizeDelta({1080, 1600});
    ScrollView(root, true);
    list = root->AddComponent<engine::ListView>();
    // Templates are looked up by name, so these strings must match the names the feed asks for.
    list->AddItemTemplate(engine::Template("HomePage", [] { return Row("HomePage", 600); }));
    list->AddItemTemplate(engine::Template("HomeStickyHead", [] {
      auto row = Row("HomeStickyHead", 150);
      auto* strip = row->AddComponent<MainStickyHeadCategoryList>();
      GameObject* content = UiObject("StripContent", row.get());
      content->GetRectTransform()->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      GameObject* tabs = UiObject("Tabs", content);
      tabs->GetRectTransform()->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      ScrollView(tabs, false);
      auto* tabList = tabs->AddComponent<engine::ListView>();
      // The strip holds a list of its own, running sideways inside one row of the feed.
      tabList->orientation = engine::ListView::Orientation::Horizontal;
      tabList->AddItemTemplate(engine::Template("ItemPrefab", [] {
        auto tab = std::make_unique<GameObject>("ItemPrefab", std::make_unique<RectTransform>());
        tab->GetRectTransform()->SetSizeDelta({200, 96});
        auto* item = tab->AddComponent<HomeCategoryItem>();
        item->mNameText =
            UiObject("Name", tab.get())->AddComponent<engine::Text>()->HandleOf<engine::Text>();
        return tab;
      }));
      strip->mLoopListView = tabList->HandleOf<engine::ListView>();
      strip->content = content->GetRectTransform()->HandleOf<RectTransform>();
      return row;
    }));
    // The lambda captures the pointer by value; it points to a string literal and stays valid
    // after the loop.
    for (const char* name : {"ListLoading", "PageLoading", "EndLogo"})
      list->AddItemTemplate(engine::Template(name, [name] { return Row(name, 200); }));
    list->AddItemTemplate(engine::Template("HomeItemPrefab", [] {
      auto row = Row("HomeItemPrefab", 400);
      auto* cells = row->AddComponent<Component::LibraryPictureItemList>();
      // A row has three cells; at this screen size the feed fills two of them, so 60 pictures make
      // 30 rows.
      for (int k = 1; k <= 3; ++k) {
        GameObject* cell = UiObject("Item" + std::to_string(k), row.get());
        auto* component = cell->AddComponent<Component::LibraryPictureItemComponent>();
        component->mPicture = UiObject("Picture", cell)
                                  ->AddComponent<engine::RawImage>()
                                  ->HandleOf<engine::RawImage>();
        cells->mItemList.push_back(component->HandleOf<Component::LibraryPictureItemComponent>());
      }
      return row;
    }));
    GameObject* anchor = UiObject("StickyHeadTop", root);
    feed = root->AddComponent<HomeTreeScrollView>();
    feed->mLoopListView = list->HandleOf<engine::ListView>();
    feed->mStickeyHeadItemTopPosition = anchor->GetTransform()->HandleOf<engine::Transform>();
    runner->RunFrames(3);  // started, then the two frames before the first fill
  }

  // Frames and replies until `done` (or about 4 s of frames).
  void RunUntil(const std::function<bool()>& done) {
    // Each turn plays a frame and sleeps 2 ms, so timed retries move on and the server's thread
    // gets time to answer. It ends quietly when `done` stays false; the checks after it report
    // that.
    for (int i = 0; i < 256 && !done(); ++i) {
      runner->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Replies land; the clock does not move.
  void Settle(const std::function<bool()>& done, int maxMs = 3000) {
    // Hands over queued replies without running a frame, so no retry that waits for the clock can
    // start here. A condition that stays false turns this into a plain wait of at least maxMs
    // milliseconds.
    for (int i = 0; i < maxMs && !done(); ++i) {
      engine::MainThreadDispatcher::Main().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void ScrollToBottom() {
    // 0 is the bottom of the list and 1 the top.
    list->GetScrollRect()->SetVerticalNormalizedPosition(0.0f);
    runner->RunFrames(2);
  }

  std::vector<std::pair<int, int>> PageRequests() const {
    std::vector<std::pair<int, int>> pages;
    for (const auto& request : server.Requests()) {
      // The category list is fetched from the same server and must not count as a page.
      if (request.path != Net::APIPath::Paths::GetCategoryPictureList) continue;
      const auto body = nlohmann::json::parse(request.body);
      pages.emplace_back(body.value("categoryId", 0), body.value("pageNum", 0));
    }
    return pages;
  }
  // Looks through the rows on screen, so the result is empty when the end of the list is out of
  // view. Scroll to the bottom first.
  std::string LastRowTemplate() const {
    for (int k = 0; k < list->ShownItemCount(); ++k) {
      engine::ListItemView* view = list->GetShownItemByIndex(k);
      if (view->ItemIndex() == list->ItemTotalCount() - 1) return view->TemplateName();
    }
    return "";
  }
  // Gives an empty string for a key that is not there, so it can be polled before any picture has
  // arrived.
  std::string PictureCode(int key) const {
    auto it = feed->Pictures().find(key);
    return it == feed->Pictures().end() ? "" : it->second->PictureID();
  }
  bool Logged(const std::string& prefix) const {
    // Matches at position 0 alone, so the text must open the log line.
    for (const auto& e : logs.Texts(engine::LogLevel::Error))
      if (e.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::mutex mutex;
  // Pages count from 1: page 2 starts at picture 60. The total of 1000 keeps the category from
  // ending unless a test replaces this reply.
  std::function<engine::ServerResponse(int, int)> pageReply = [](int id, int page) {
    return Json(Page(id, (page - 1) * 60, 60, 1000));
  };
  // 0 means that no category is held.
  int heldCategory = 0;
  std::promise<void> gate;
  std::shared_future<void> held;
  // Declared after the mutex, the reply and the gate that its handler uses, so it is destroyed
  // before them.
  engine::ContentServer server;
  engine::ListView* list = nullptr;
  HomeTreeScrollView* feed = nullptr;
};

TEST_F(HomeFeedTest, FirstStartShowsTheEightBuiltInPicturesAtOnceThenForYou) {
  // Keeps the service's "For You" pictures away, so the eight counted below cannot have come from
  // it.
  Hold(32);
  BuildFeed();
  // Four rows of two before any reply, the strip at the top with "For You" selected.
  EXPECT_EQ(feed->Pictures().size(), 8u);
  // Two fixed rows and 8 / 2 = 4 picture rows.
  EXPECT_EQ(list->ItemTotalCount(), 6);
  EXPECT_EQ(feed->CurrentCategoryId(), 32);
  // The start leaves its mark in the preferences, which makes the next one a later start.
  EXPECT_EQ(engine::Preferences().GetInt("FirstOpen", 0), 1);
  EXPECT_EQ(feed->Pictures().at(0)->CategoryID(), 32);
  Settle([&] { return feed->CategoryList() && feed->CategoryList()->IsFilled(); });
  ASSERT_NE(feed->CategoryList(), nullptr);
  EXPECT_EQ(feed->CategoryList()->CurrentSelectItemId(), 32);
  runner->RunFrames(1);
  EXPECT_TRUE(feed->IsStripStuck());

  Release();
  Settle([&] { return PictureCode(0) == "P32_0"; });
  // 60 and not 68: the service's pictures take the place of the built-in ones.
  EXPECT_EQ(feed->Pictures().size(), 60u);
  EXPECT_EQ(list->ItemTotalCount(), 32);
}

TEST_F(HomeFeedTest, ALaterStartShowsNewAndPagesBySixtyOnceUntilTheEnd) {
  NotFirstStart();
  // 61 pictures in all, so page 2 brings a single one and ends the category.
  pageReply = [](int id, int page) {
    return Json(Page(id, (page - 1) * 60, page == 1 ? 60 : 1, 61));
  };
  BuildFeed();
  Settle([&] { return feed->Pictures().size() == 60; });
  EXPECT_EQ(feed->CurrentCategoryId(), 31);
  EXPECT_EQ(feed->CurrentCategoryName(), "New");
  EXPECT_EQ(list->ItemTotalCount(), 32);  // 30 picture rows, no end row yet
  Settle([&] { return feed->CategoryList() && feed->CategoryList()->IsFilled(); });
  // Free, listed categories only, in order; the first one is selected on a later start.
  std::vector<int> tabs;
  for (const auto& tab : feed->CategoryList()->Tabs())
    tabs.push_back(tab->GetCategotyID());
  EXPECT_EQ(tabs, (std::vector<int>{32, 31, 40, 41}));

  // Page 1 is already in, so this holds back page 2.
  Hold(31);
  ScrollToBottom();
  ScrollToBottom();  // at the bottom again while the page loads
  EXPECT_TRUE(feed->IsPageLoading());
  // 2 fixed rows, 30 picture rows and the loading row.
  EXPECT_EQ(list->ItemTotalCount(), 33);
  EXPECT_EQ(LastRowTemplate(), "PageLoading");
  Release();
  Settle([&] { return !feed->IsPageLoading(); });
  runner->RunFrames(2);
  EXPECT_EQ(feed->Pictures().size(), 61u);
  EXPECT_EQ(PictureCode(60), "P31_60");
  // 61 pictures need 31 rows; with 2 fixed rows and the end row that makes 34.
  EXPECT_EQ(list->ItemTotalCount(), 34);
  ScrollToBottom();
  EXPECT_EQ(LastRowTemplate(), "EndLogo");
  // Reaching the bottom twice during the load sent one request for page 2, and reaching it after
  // the end sent none for page 3.
  EXPECT_EQ(PageRequests(), (std::vector<std::pair<int, int>>{{31, 1}, {31, 2}}));
}

TEST_F(HomeFeedTest, EmptyOrMissingListsEndTheCategoryInsteadOfPaging) {
  NotFirstStart();
  // In the first case 60 rows come with a total of 0: the pictures are shown, yet the category
  // counts as complete. In the other two the total promises 500 but there is no list to show.
  const struct {
    const char* name;
    std::string page1;
    size_t pictures;
  } cases[] = {
      {"total 0", Page(31, 0, 60, 0), 60},
      {"no rows", R"({"code":200,"total":500})", 0},
      {"rows null", R"({"code":200,"total":500,"rows":null})", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the later cases would find page 1 in the cache and skip their own reply.
    CategoryPictureCache::Instance().Clear();
    server.ClearRequests();
    pageReply = [&c](int, int) { return Json(c.page1); };
    BuildFeed();
    Settle([&] { return feed->IsCategoryComplete(31); });
    EXPECT_EQ(feed->Pictures().size(), c.pictures);
    ScrollToBottom();
    ScrollToBottom();
    EXPECT_EQ(LastRowTemplate(), "EndLogo");
    EXPECT_EQ(PageRequests().size(), 1u);
    // The old feed has to be gone before the next case builds another one.
    engine::Destroy(feed->GetGameObject());
    runner->RunFrames(1);
  }
}

TEST_F(HomeFeedTest, AReplyForACategoryNoLongerShownIsDropped) {
  NotFirstStart();
  BuildFeed();
  Settle([&] { return feed->Pictures().size() == 60; });
  // Category 40 is opened while its reply is held and left again for 41, so the reply arrives for
  // a category that is off screen.
  Hold(40);
  feed->OnCatagoryItemClicked(0, 40, "Cats");
  // The old pictures go at once: 2 fixed rows and the loading row remain.
  EXPECT_EQ(list->ItemTotalCount(), 3);
  EXPECT_TRUE(feed->Pictures().empty());
  feed->OnCatagoryItemClicked(0, 41, "Sea");
  Settle([&] { return PictureCode(0) == "P41_0"; });
  Release();
  // The cache knows a page of category 40, so the late reply has been processed by now.
  Settle([&] { return CategoryPictureCache::Instance().GetCurPage(40, 60) > 0; });
  // A further 100 turns give a wrongly accepted reply time to reach the feed before the checks.
  Settle([] { return false; }, 100);
  EXPECT_EQ(feed->CurrentCategoryId(), 41);
  EXPECT_EQ(PictureCode(0), "P41_0");
  EXPECT_EQ(feed->Pictures().size(), 60u);
}

TEST_F(HomeFeedTest, APageOfACategoryLeftAndReopenedIsAppendedOnce) {
  NotFirstStart();
  BuildFeed();
  Settle([&] { return feed->Pictures().size() == 60; });
  Hold(31);
  ScrollToBottom();  // page 2 of "New" is on its way
  feed->OnCatagoryItemClicked(0, 41, "Sea");
  Settle([&] { return PictureCode(0) == "P41_0"; });
  feed->OnCatagoryItemClicked(0, 31, "New");  // from the cache
  EXPECT_EQ(feed->Pictures().size(), 60u);
  // Asks for page 2 while the first request for it is still held. Appending it for both visits
  // would give 180 pictures.
  ScrollToBottom();  // page 2 again
  Release();
  Settle([&] { return feed->Pictures().size() > 60 && !feed->IsPageLoading(); });
  Settle([] { return false; }, 100);
  EXPECT_EQ(feed->Pictures().size(), 120u);
  // The last picture of page 2 is at the very end, so the page is in its right place as well as
  // present once.
  EXPECT_EQ(PictureCode(119), "P31_119");
}

TEST_F(HomeFeedTest, ARetryDoesNotBringBackACategoryThePlayerLeft) {
  NotFirstStart();
  pageReply = [](int id, int page) {
    // Category 31 keeps failing while 41 answers with its full 60 pictures.
    return id == 31 ? Json(R"({"msg":"down"})", 500) : Json(Page(id, (page - 1) * 60, 60, 60));
  };
  BuildFeed();
  Settle([&] { return PageRequests().size() == 1; });
  // Lets the failed reply land while the clock stands still, so the retry is pending but has not
  // run when the category changes.
  Settle([] { return false; }, 100);
  feed->OnCatagoryItemClicked(0, 41, "Sea");
  RunUntil([&] { return PictureCode(0) == "P41_0"; });
  runner->RunFrames(200);  // past every retry of "New"
  EXPECT_EQ(feed->CurrentCategoryId(), 41);
  EXPECT_EQ(PictureCode(0), "P41_0");
  // One request each: the pending retry of 31 was given up with the switch.
  EXPECT_EQ(PageRequests(), (std::vector<std::pair<int, int>>{{31, 1}, {41, 1}}));
}

TEST_F(HomeFeedTest, AServiceThatFailsLeavesALoadingRowALogLineAndARetry) {
  NotFirstStart();
  // Atomic because the test changes it while the server's thread reads it.
  std::atomic<bool> broken{true};
  const struct {
    const char* name;
    engine::ServerResponse reply;
  } cases[] = {
      {"500", Json(R"({"msg":"boom"})", 500)},
      {"truncated", Json(R"({"code":200,"total":60,"rows":[{"code":"P31_0","url")")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CategoryPictureCache::Instance().Clear();
    server.ClearRequests();
    // A "Fail: " line from the previous case would otherwise end the wait below at once.
    logs.Clear();
    broken = true;
    pageReply = [&](int id, int page) {
      return broken ? c.reply : Json(Page(id, (page - 1) * 60, 60, 60));
    };
    BuildFeed();
    // The first fill tries four times, a second apart, then logs and keeps its loading row.
    RunUntil([&] { return Logged("Fail: "); });
    EXPECT_TRUE(Logged("Fail: "));
    EXPECT_EQ(PageRequests().size(), 4u);
    // 2 fixed rows and the loading row.
    EXPECT_EQ(list->ItemTotalCount(), 3);
    EXPECT_EQ(LastRowTemplate(), "ListLoading");

    // Tapping the shown tab again asks once more.
    broken = false;
    // 31 is still the current category, so a tap on the selected tab must not be ignored while its
    // list is missing.
    feed->OnCatagoryItemClicked(0, 31, "New");
    RunUntil([&] { return feed->Pictures().size() == 60; });
    EXPECT_EQ(feed->Pictures().size(), 60u);
    // The total is 60, so one page completes the category: 2 fixed rows, 30 picture rows and the
    // end row.
    EXPECT_EQ(list->ItemTotalCount(), 33);
    engine::Destroy(feed->GetGameObject());
    runner->RunFrames(1);
  }
}

TEST_F(HomeFeedTest, AFailedNextPageLeavesNoLoadingRowAndIsAskedForAgain) {
  NotFirstStart();
  std::atomic<int> pageTwoReplies{0};
  pageReply = [&](int id, int page) {
    // The counter moves for page 2 alone, so the first request for it fails and the next one
    // succeeds, while page 1 is unaffected.
    if (page == 2 && pageTwoReplies++ == 0) return Json("", 500);
    return Json(Page(id, (page - 1) * 60, 60, 1000));
  };
  BuildFeed();
  Settle([&] { return feed->Pictures().size() == 60; });
  ScrollToBottom();
  Settle([&] { return !feed->IsPageLoading(); });
  runner->RunFrames(1);
  // Back to 2 fixed and 30 picture rows, so the loading row is gone and the pictures already shown
  // are kept.
  EXPECT_EQ(list->ItemTotalCount(), 32);
  EXPECT_NE(LastRowTemplate(), "PageLoading");
  EXPECT_TRUE(Logged("Fail: "));
  // Reaching the bottom again is what repeats the request; page 2 then brings the feed from 60 to
  // 120 pictures.
  ScrollToBottom();
  Settle([&] { return feed->Pictures().size() == 120; });
  EXPECT_EQ(feed->Pictures().size(), 120u);
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Testing
