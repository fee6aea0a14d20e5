// The splash preload against an in-process content service: the three requests, what they put
// into the picture-list cache, the bar, and when the main scene is loaded (at the bar's end when
// every reply is in, at 5 s otherwise, and never twice; late replies change nothing).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/api_path.h"
#include "content/category_picture_cache.h"
#include "content/net_settings.h"
#include "engine/app/engine_services.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/content_server.h"
#include "engine/render/render_device.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "library/runtime_permission.h"
#include "library/splash_panel.h"

namespace Tesselon::Scripts::Menu::Panel {
namespace {

using engine::GameObject;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Data::PictureList;

// Turns counted frames into seconds, so it has to equal the step of the runner. 1/64 is exact in
// binary, which keeps the sums free of rounding error.
constexpr double kStep = 1.0 / 64.0;

engine::ServerResponse Json(const std::string& body, int status = 200) {
  engine::ServerResponse response;
  response.status = status;
  response.body = body;
  return response;
}

// Two rows, one with a full online time and one without.
std::string PicturePage(int64_t total) {
  // The first row carries a category and a name that the splash must overwrite, and a time it must
  // cut to the date. The total is separate from the two rows, so a caller can claim a full list
  // with 2 or a partial one with 100.
  nlohmann::json page = {{"code", 200},
                         {"total", total},
                         {"rows",
                          {{{"code", "A1"},
                            {"url", "https://cdn.example/a1.jpg"},
                            {"categoryId", 5},
                            {"name", "Whatever"},
                            {"onlineTime", "2025-09-08 09:32:59"}},
                           {{"code", "A2"}, {"url", "https://cdn.example/a2.jpg"}}}}};
  return page.dump();
}

// Runs the splash against a local content server with a stepped clock. Replies arrive in real time
// and reach the test thread through the dispatcher, while the bar and the 5 s limit follow the
// frames, so a test can let replies land without moving the clock.
class SplashPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scenes, clock, dispatcher, settings and cache are shared by the whole process, so each test
    // clears them before it starts and again in TearDown.
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    engine::SetDevice(nullptr);
    services = engine::InstallEngineServices();
    runner = std::make_unique<engine::FixedStepRunner>();
    Net::NetSettings::Reset();
    CategoryPictureCache::Instance().Clear();
    CategoryPictureCache::Instance().SetCategoryItemListResponse(nullptr);
    // Stands in for the main scene and counts its loads, which is how the tests notice a second
    // one.
    engine::SceneManager::RegisterScene("Tesselon", [this](engine::Scene&) { ++mainLoads; });
    RuntimePermission::hasUserAuthorizedPermission = [](std::string_view) { return false; };
    RuntimePermission::requestUserPermission = [this](std::string_view permission) {
      requested.emplace_back(permission);
    };

    server.On("POST", Net::APIPath::Paths::GetCategoryPictureList,
              [this](const engine::ServerRequest& request) {
                const int id = nlohmann::json::parse(request.body).value("categoryId", 0);
                // pageReply is looked up at each request, so a test can replace it after SetUp. It
                // must do so before StartSplash, which sets the requests off.
                return pageReply(id);
              });
    server.On("GET", Net::APIPath::Paths::GetCategoryList, [](const engine::ServerRequest&) {
      return Json(R"({"code":200,"data":[{"categoryId":31,"name":"New"}]})");
    });
    ASSERT_TRUE(server.Start());
    // The base URL is read only after Start has succeeded, and the splash must not start before
    // the host is set.
    ASSERT_TRUE(Net::NetSettings::SetContentHost(server.BaseUrl()));
  }
  void TearDown() override {
    // Comes before Stop, so a handler still waiting on the gate can return and the server can shut
    // down. A promise takes a value only once, so a test that has already released it must put a
    // fresh one in its place.
    release.set_value();
    server.Stop();
    engine::tween::KillAll();
    engine::SceneManager::Reset();
    services.Uninstall();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::MainThreadDispatcher::Main().Clear();
    runner.reset();
    engine::Time::Reset();
    Net::NetSettings::Reset();
    CategoryPictureCache::Instance().Clear();
    CategoryPictureCache::Instance().SetCategoryItemListResponse(nullptr);
    RuntimePermission::Reset();
  }

  // The splash with its bar (hidden, faded out) in the start-up scene; its first frame runs.
  void StartSplash() {
    GameObject* root = GameObject::CreateWith<engine::RectTransform>("SplashPanel");
    splash = root->AddComponent<SplashPanel>();
    GameObject* bar = GameObject::CreateWith<engine::RectTransform>("Progress", root);
    slider = bar->AddComponent<engine::Slider>();
    group = bar->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    bar->SetActive(false);
    // The slider handle is wired before the first frame runs, so the splash finds its bar from the
    // start.
    splash->sliderProgress = slider->HandleOf<engine::Slider>();
    runner->RunFrames(1);
    // Counts the frame just run, so times are measured from the start of the splash.
    frames = 1;
  }
  // Lets the replies land without moving the clock.
  void AwaitReplies(const std::function<bool()>& done) {
    // Drains the dispatcher on the test thread about every millisecond, up to 5000 times. It gives
    // up without an error, so callers check the flags themselves where they depend on them.
    for (int i = 0; i < 5000 && !done(); ++i) {
      engine::MainThreadDispatcher::Main().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool Loaded() const { return engine::SceneManager::ActiveScene().Name() == "Tesselon"; }
  // Runs frames until the main scene is there; the seconds of frames it took from the start.
  double RunUntilLoaded() {
    // Stops after 512 frames, which is 8 s. A splash that never switches returns 8.0 and fails the
    // upper limits of the tests; a test with only a lower limit has to check Loaded as well.
    while (!Loaded() && frames < 64 * 8) {
      runner->RunFrames(1);
      ++frames;
    }
    return frames * kStep;
  }

  // The default answers any category with two rows and a total of 2, a complete list.
  std::function<engine::ServerResponse(int)> pageReply = [](int) { return Json(PicturePage(2)); };
  std::promise<void> release;
  engine::ContentServer server;
  engine::EngineServices services;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::LogCapture logs;
  SplashPanel* splash = nullptr;
  engine::Slider* slider = nullptr;
  engine::CanvasGroup* group = nullptr;
  std::vector<std::string> requested;
  int mainLoads = 0;
  // Has to be raised along with each direct call to RunFrames before RunUntilLoaded, or the
  // returned seconds come out short.
  int frames = 0;
};

TEST_F(SplashPanelTest, AllRepliesInTimeLoadTheMainSceneWhenTheBarEnds) {
  StartSplash();
  EXPECT_EQ(requested, std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
  AwaitReplies(
      [&] { return splash->isForYouLoad && splash->isNewLoad && splash->isCategoryListLoad; });
  // The wait above can time out, so the flags are asserted before the timing checks that depend on
  // them.
  ASSERT_TRUE(splash->isForYouLoad && splash->isNewLoad && splash->isCategoryListLoad);

  runner->RunFrames(52);  // 0.83 s: the bar has faded in and started to fill
  frames += 52;
  EXPECT_TRUE(slider->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_GT(slider->Value(), 0.0f);
  EXPECT_LT(slider->Value(), 0.7f);

  const double seconds = RunUntilLoaded();
  // At 64 frames a second the range allows frames 173 to 179, or 2.703 to 2.797 s. That is well
  // before the 5 s mark, so the end of the bar caused the switch.
  EXPECT_GE(seconds, 2.7);
  EXPECT_LE(seconds, 2.8);
  EXPECT_EQ(mainLoads, 1);
  // Ten more frames show that the scene is not loaded a second time once the switch is made.
  runner->RunFrames(10);
  EXPECT_EQ(mainLoads, 1);

  // The cached "For You" page: rows re-labelled with the category and cut to the date.
  std::shared_ptr<PictureList> list;
  ASSERT_TRUE(CategoryPictureCache::Instance().TryGet(32, list));
  ASSERT_EQ(list->size(), 2u);
  const auto& first = *(*list)[0]->mSCategoryPicItemData;
  EXPECT_EQ(first.CategoryId, 32);
  EXPECT_EQ(first.Name, "For You");
  EXPECT_EQ(first.OnlineTime, "2025-09-08");
  EXPECT_EQ((*list)[1]->mSCategoryPicItemData->OnlineTime, "");
  EXPECT_EQ((*list)[1]->CategoryID(), 32);
  // Two rows are held and the service reported a total of 2, so the list counts as complete.
  EXPECT_TRUE(CategoryPictureCache::Instance().IsTotalData(32));
  ASSERT_TRUE(CategoryPictureCache::Instance().TryGet(31, list));
  EXPECT_EQ((*list)[0]->mSCategoryPicItemData->Name, "New");
  ASSERT_NE(CategoryPictureCache::Instance().GetCategoryItemListResponse(), nullptr);

  // Page 1 of 60 for each category.
  std::vector<std::string> bodies;
  for (const auto& request : server.Requests()) {
    if (request.method == "POST") bodies.push_back(request.body);
  }
  // The two page requests may reach the server in either order, so the bodies are sorted before
  // they are compared.
  std::sort(bodies.begin(), bodies.end());
  EXPECT_EQ(bodies, (std::vector<std::string>{R"({"categoryId":31,"pageNum":1,"pageSize":60})",
                                              R"({"categoryId":32,"pageNum":1,"pageSize":60})"}));
}

TEST_F(SplashPanelTest, AFailedPageWaitsForTheFiveSecondMark) {
  pageReply = [](int id) {
    // Category 31 fails with status 500, while 32 succeeds but reports 100 pictures and sends two.
    return id == 31 ? Json(R"({"msg":"down"})", 500) : Json(PicturePage(100));
  };
  StartSplash();
  AwaitReplies([&] { return splash->isForYouLoad && splash->isCategoryListLoad; });
  // A failed page sets no flag, so the only sign that its reply has been handled is the error
  // line. Waiting for it makes sure the failure is in before the clock moves.
  AwaitReplies([&] {
    for (const auto& e : logs.Texts(engine::LogLevel::Error))
      if (e.rfind("Failed to get category picture list for category 31: ", 0) == 0) return true;
    return false;
  });
  const auto errors = logs.Texts(engine::LogLevel::Error);
  ASSERT_FALSE(errors.empty());
  // Other layers may log their own error lines around it; the splash's own line must be there.
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.rfind("Failed to get category picture list for category 31: ", 0) == 0;
  })) << ::testing::PrintToString(errors);
  EXPECT_FALSE(splash->isNewLoad);

  const double seconds = RunUntilLoaded();
  // Frame 320 is the 5 s mark, and the upper limit leaves room for three more frames.
  EXPECT_GE(seconds, 5.0);
  EXPECT_LE(seconds, 5.05);
  std::shared_ptr<PictureList> list;
  EXPECT_FALSE(CategoryPictureCache::Instance().TryGet(31, list));
  // The service reported 100 pictures; two are held.
  EXPECT_FALSE(CategoryPictureCache::Instance().IsTotalData(32));
}

TEST_F(SplashPanelTest, AReplyAfterTheSwitchChangesNothing) {
  // A shared future can be copied into the handler, which std::function requires. Only category 32
  // waits on it, so the other two replies still arrive.
  std::shared_future<void> gate = release.get_future().share();
  // Atomic because the handler sets it while the test thread polls it. It is captured by
  // reference, so the test waits for it before going out of scope.
  std::atomic<bool> answered{false};
  pageReply = [gate, &answered](int id) {
    if (id == 32) {
      gate.wait();
      answered = true;
    }
    return Json(PicturePage(2));
  };
  StartSplash();
  AwaitReplies([&] { return splash->isNewLoad && splash->isCategoryListLoad; });
  EXPECT_FALSE(splash->isForYouLoad);
  const double seconds = RunUntilLoaded();
  EXPECT_GE(seconds, 5.0);
  // RunUntilLoaded also returns when it runs out of frames, and 8 s would pass the check above, so
  // the load is asserted separately.
  ASSERT_TRUE(Loaded());

  release.set_value();
  release = std::promise<void>();  // TearDown releases a fresh one
  // The flag is set before the reply is sent, so it does not prove that the reply has arrived. The
  // loop below allows about 200 ms more for it to reach the dispatcher.
  AwaitReplies([&] { return answered.load(); });
  for (int i = 0; i < 200; ++i) {  // the late continuation runs and finds the splash gone
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  runner->RunFrames(2);
  std::shared_ptr<PictureList> list;
  // The late page was a valid one, so the empty cache entry shows that it was ignored rather than
  // refused for its content.
  EXPECT_FALSE(CategoryPictureCache::Instance().TryGet(32, list));
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(SplashPanelTest, AGrantedPermissionIsNotAskedAgain) {
  // Replaces the answer from SetUp before the splash starts; the request hook still records, so an
  // empty list means it was not called.
  RuntimePermission::hasUserAuthorizedPermission = [](std::string_view) { return true; };
  StartSplash();
  EXPECT_TRUE(requested.empty());
}

TEST(SplashPanelDateTest, DatePartIsWhatComesBeforeTheFirstSpace) {
  EXPECT_EQ(SplashPanel::DatePart("2025-09-08 09:32:59"), "2025-09-08");
  EXPECT_EQ(SplashPanel::DatePart("2025-09-08"), "2025-09-08");
  EXPECT_EQ(SplashPanel::DatePart(""), "");
  // A leading space leaves nothing in front of it, so the result is empty, while text without a
  // space comes back whole.
  EXPECT_EQ(SplashPanel::DatePart(" 09:00"), "");
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel
