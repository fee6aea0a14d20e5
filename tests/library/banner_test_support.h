/*
 * Runs the views under test against a real ContentServer and leaves only the answers to each test.
 * SetUp registers the routes, starts the server and points NetSettings at its address. From then
 * on a request counts itself and calls whichever reply function is installed, under the mutex that
 * the setters also take. The Build functions only assemble and wire objects, so a test installs
 * its reply first and then starts the view itself. AwaitReplies waits for network results in real
 * time, while the runner's seconds drive timers such as page turns and retries.
 */
#pragma once
// What the banner pager and Daily list tests share: the library scene with an in-process content
// service answering "banner/home", "item/daily/list" and picture files, a canvas the size of the
// reference screen, and the pager and list built the way the app's templates build them, small.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/api_path.h"
#include "content/net_settings.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/template.h"
#include "engine/io/content_server.h"
#include "engine/render/image_codec.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "library/daily_picture_item_list.h"
#include "library/daily_tree_scroll_view.h"
#include "library/library_fixture.h"
#include "library/library_page_category_item_view.h"
#include "library/library_page_daily_item_view.h"
#include "library/library_page_view.h"
#include "library/tree_view_item_head.h"

namespace Tesselon::Scripts::Menu::Testing {

using MiscControls::DailyMenu::DailyTreeScrollView;
using MiscControls::DailyMenu::TreeViewItemHead;
using MiscControls::MainMenu::LibraryPageCategoryItemView;
using MiscControls::MainMenu::LibraryPageDailyItemView;
using MiscControls::MainMenu::LibraryPageView;

// `status` is the HTTP status, separate from the "code" field inside the body. The body is sent as
// given and need not be valid JSON, which lets a test send a truncated reply with status 200.
inline engine::ServerResponse JsonReply(std::string body, int status = 200) {
  engine::ServerResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

class BannerSceneTest : public LibrarySceneTest {
 protected:
  using Reply = std::function<engine::ServerResponse(const engine::ServerRequest&)>;

  void SetUp() override {
    LibrarySceneTest::SetUp();
    Net::NetSettings::Reset();
    engine::Screen::SetSize(1080, 1920);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    canvas = UiObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();

    server.On("POST", Net::APIPath::Paths::GetHomeBannerList,
              [this](const engine::ServerRequest& request) {
                // Counted before the reply is even built, so a matching count does not mean the
                // view has handled the answer. Tests that need that also wait on the view's own
                // state.
                ++bannerRequests;
                // Held while the reply function runs. A reply must therefore not call
                // SetBannerReply or SetDailyReply, because std::mutex is not recursive and the
                // call would deadlock.
                std::lock_guard lock(mutex);
                return bannerReply(request);
              });
    server.On("POST", Net::APIPath::Paths::GetDailyPictureList,
              [this](const engine::ServerRequest& request) {
                ++dailyRequests;
                std::lock_guard lock(mutex);
                return dailyReply(request);
              });
    engine::CpuImage image(8, 4, 3);
    image.Fill({200, 120, 60, 255});
    const std::vector<uint8_t> png = engine::EncodePng(image);
    // PictureUrl names daily.png, but only this sized name has a route, so the picture arrives
    // only if the view asks for the 512x512 variant. The bytes are captured by copy because the
    // handler outlives SetUp's locals.
    server.On("GET", "/pictures/daily_512x512.png", [png](const engine::ServerRequest&) {
      engine::ServerResponse response;
      response.body.assign(png.begin(), png.end());
      response.contentType = "image/png";
      return response;
    });
    // A fatal failure here skips the test body, but gtest still runs TearDown. The address is read
    // only after Start has succeeded.
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(Net::NetSettings::SetContentHost(server.BaseUrl()));
  }
  void TearDown() override {
    // Stopped first, since the handlers use this fixture's mutex, counters and replies.
    server.Stop();
    Net::NetSettings::Reset();
    engine::Screen::Reset();
    LibrarySceneTest::TearDown();
  }

  // Applies to requests whose handler takes the lock afterwards. The function is kept until it is
  // replaced, so it should capture values rather than references to locals that may go away.
  void SetBannerReply(Reply reply) {
    std::lock_guard lock(mutex);
    bannerReply = std::move(reply);
  }
  void SetDailyReply(Reply reply) {
    std::lock_guard lock(mutex);
    dailyReply = std::move(reply);
  }

  std::string PictureUrl() const { return server.BaseUrl() + "/pictures/daily.png"; }

  // A banner reply: today's daily picture and `collections` featured collections.
  std::string BannerJson(int collections) const {
    // Made an array explicitly: a default json value is null, and with zero collections it would
    // stay null instead of becoming [].
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < collections; ++i) {
      // For i = 2 this gives id 102, "Collection 2" and code "C2". With three collections the ring
      // has period 4 and the daily page comes first, so this entry is page 3 and again page 7.
      list.push_back({{"categoryId", 100 + i},
                      {"name", "Collection " + std::to_string(i)},
                      {"picUrl", server.BaseUrl() + "/pictures/cover" + std::to_string(i) + ".png"},
                      {"code", "C" + std::to_string(i)}});
    }
    nlohmann::json data = {{"categoryList", list},
                           {"dailyBanner",
                            {{"date", "2026-03-05"},
                             {"imgUrl", PictureUrl()},
                             {"code", "D20260305"},
                             {"categoryId", 7}}}};
    return nlohmann::json{{"code", 200}, {"data", data}}.dump();
  }

  // The first log line of that level that starts with `prefix`, or "".
  std::string LoggedLine(engine::LogLevel level, const std::string& prefix) const {
    // rfind with position 0 can match only at the start of the text, so a prefix found later in a
    // line does not count.
    for (const std::string& text : logs.Texts(level)) {
      if (text.rfind(prefix, 0) == 0) return text;
    }
    return "";
  }

  // Lets replies and downloads land without moving the clock.
  void AwaitReplies(const std::function<bool()>& done) {
    // Gives up after 5000 passes, at least 5 s, without failing the test, so callers must still
    // check the result. `done` is tested before each drain; if it already holds, nothing is
    // drained.
    for (int i = 0; i < 5000 && !done(); ++i) {
      engine::MainThreadDispatcher::Main().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Runs on timeout too, so each call advances the runner by one frame.
    runner->RunFrames(1);
  }

  // A scroll view with its list under `parent`, filling it.
  static engine::ListView* ScrollList(GameObject* parent, bool horizontal) {
    GameObject* area = UiObject("List", parent);
    auto* rect = area->GetRectTransform();
    rect->SetPlacement({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    GameObject* content = UiObject("Content", area);
    auto* scroll = area->AddComponent<engine::ScrollRect>();
    // One flag sets both the scroll axis and the list's orientation below, so the two cannot
    // disagree.
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    scroll->SetContent(content->GetRectTransform());
    auto* list = area->AddComponent<engine::ListView>();
    list->orientation = horizontal ? engine::ListView::Orientation::Horizontal
                                   : engine::ListView::Orientation::Vertical;
    return list;
  }

  static std::unique_ptr<GameObject> ItemRoot(const std::string& name, bool horizontal,
                                              float length) {
    auto root = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    auto* rect = root->GetRectTransform();
    if (horizontal) {
      // Stretched along the parent's height and fixed to `length` in width; the 0 adds nothing to
      // the stretched axis. The other branch swaps the axes and hangs the item from the top edge.
      rect->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {length, 0});
    } else {
      rect->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, length});
    }
    return root;
  }

  static engine::Text* AddText(GameObject* parent, const std::string& name) {
    return UiObject(name, parent)->AddComponent<engine::Text>();
  }

  static engine::Template DailyPage(const std::string& name, bool horizontal, float length) {
    // Captures by copy because the template builds items after this function has returned; `name`,
    // though a reference parameter, is copied as a string.
    return engine::Template(name, [=] {
      auto root = ItemRoot(name, horizontal, length);
      auto* view = root->AddComponent<LibraryPageDailyItemView>();
      GameObject* card = UiObject("Card", root.get());
      card->AddComponent<engine::Image>();
      GameObject* picture = UiObject("Picture", card);
      view->mImageSelect = picture->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
      // Starts hidden. The pager test expects it active once the texture has arrived, so the view
      // has to switch it on.
      picture->SetActive(false);
      view->mDayText = AddText(card, "Day")->HandleOf<engine::Text>();
      view->mMonthText = AddText(card, "Month")->HandleOf<engine::Text>();
      return root;
    });
  }

  // The pager in a 1080 x 700 row, with its two page templates and the dot template.
  LibraryPageView* BuildPager() {
    // Each call adds another row to the same canvas, and an earlier pager stays alive until the
    // test destroys it.
    GameObject* row = UiObject("HomePage", canvas);
    row->GetRectTransform()->SetPlacement({0, 1}, {0, 1}, {0, 1}, {0, 0}, {1080, 700});
    auto* pager = row->AddComponent<LibraryPageView>();
    engine::ListView* list = ScrollList(row, true);
    // Equal to the row's width and to both templates' length, so one page fills the viewport.
    list->Params().defaultItemSize = 1080;
    list->AddItemTemplate(DailyPage(LibraryPageView::kDailyTemplate, true, 1080));
    list->AddItemTemplate(engine::Template(LibraryPageView::kCollectionTemplate, [] {
      auto root = ItemRoot(LibraryPageView::kCollectionTemplate, true, 1080);
      auto* view = root->AddComponent<LibraryPageCategoryItemView>();
      GameObject* card = UiObject("Card", root.get());
      card->AddComponent<engine::Image>();
      view->mImageSelect =
          UiObject("Cover", card)->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
      view->mNameText = AddText(card, "Name")->HandleOf<engine::Text>();
      view->mTypeText = AddText(card, "Type")->HandleOf<engine::Text>();
      view->maskEmpty = UiObject("MaskEmpty", card)->GetHandle();
      return root;
    }));
    pager->mLoopListView = list->HandleOf<engine::ListView>();
    GameObject* dots = UiObject("Dots", row);
    GameObject* dot = UiObject("DotTemplate", dots);
    dot->GetRectTransform()->SetSizeDelta({24, 24});
    // The pager receives only the template's transform, with no handle to these two children, yet
    // its dots expose both. Keep their names and order.
    UiObject("DotNormal", dot);
    UiObject("DotSelect", dot)->SetActive(false);
    pager->mDotsRoot = dots->GetRectTransform()->HandleOf<RectTransform>();
    pager->mDotTemplate = dot->GetRectTransform()->HandleOf<RectTransform>();
    // Runs only after all handles are set. Init is left to the caller.
    runner->RunFrames(1);
    return pager;
  }

  // The Daily list over a 1080 x 1500 area, with its three row templates.
  DailyTreeScrollView* BuildDailyList() {
    GameObject* area = UiObject("DailyArea", canvas);
    area->GetRectTransform()->SetPlacement({0, 1}, {0, 1}, {0, 1}, {0, 0}, {1080, 1500});
    engine::ListView* list = ScrollList(area, false);
    // Matches the picture row's height; the today page (600) and the month head (120) differ from
    // it.
    list->Params().defaultItemSize = 300;
    list->AddItemTemplate(DailyPage(DailyTreeScrollView::kTodayTemplate, false, 600));
    list->AddItemTemplate(engine::Template(DailyTreeScrollView::kHeadTemplate, [] {
      auto root = ItemRoot(DailyTreeScrollView::kHeadTemplate, false, 120);
      root->AddComponent<engine::Image>();
      auto* head = root->AddComponent<TreeViewItemHead>();
      head->mButton = root->AddComponent<engine::Button>()->HandleOf<engine::Button>();
      head->mText = AddText(root.get(), "Month")->HandleOf<engine::Text>();
      head->mTextDesc = AddText(root.get(), "Played")->HandleOf<engine::Text>();
      head->mArrow = UiObject("Arrow", root.get())->GetHandle();
      return root;
    }));
    list->AddItemTemplate(engine::Template(DailyTreeScrollView::kRowTemplate, [] {
      auto root = ItemRoot(DailyTreeScrollView::kRowTemplate, false, 300);
      auto* row = root->AddComponent<Component::DailyPictureItemList>();
      for (int k = 0; k < 3; ++k) {
        GameObject* cell = UiObject("Cell" + std::to_string(k), root.get());
        auto* component = cell->AddComponent<Component::DailyPictureItemComponent>();
        component->mPicture = UiObject("Picture", cell)
                                  ->AddComponent<engine::RawImage>()
                                  ->HandleOf<engine::RawImage>();
        component->mDate = AddText(cell, "Date")->HandleOf<engine::Text>();
        // Handles are added in cell order, so index k in mItemList is "Cellk".
        row->mItemList.push_back(component->HandleOf<Component::DailyPictureItemComponent>());
      }
      return root;
    }));
    // Sits on the list's own object, whereas the pager sits on the list's parent. Unlike
    // BuildPager, no frame is run before returning.
    auto* tree = list->GetGameObject()->AddComponent<DailyTreeScrollView>();
    tree->mLoopListView = list->HandleOf<engine::ListView>();
    return tree;
  }

  // Declared before the members its handlers use, so it is destroyed after them; TearDown's Stop
  // must come first.
  engine::ContentServer server;
  std::mutex mutex;
  // Fails by default, so a test that installs no reply exercises the retry path.
  Reply bannerReply = [](const engine::ServerRequest&) { return JsonReply("{}", 500); };
  Reply dailyReply = [](const engine::ServerRequest&) { return JsonReply("{}", 500); };
  // Atomic because handlers increment it outside the lock and tests read it without one.
  std::atomic<int> bannerRequests{0};
  std::atomic<int> dailyRequests{0};
  GameObject* canvas = nullptr;
};

}  // namespace Tesselon::Scripts::Menu::Testing
