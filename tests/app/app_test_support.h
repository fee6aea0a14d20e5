#pragma once
// What the app's end-to-end tests share: a fresh data folder and a clean engine per test; a
// fixture that builds the main scene alone, headless, on the engine's own frame hooks; and AppTest,
// the whole app as main() runs it (start-up scene, splash, embedded content service, SDK wiring),
// headless, stepped 1/64 s a frame, driven by scripted touches.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/scene/app_session.h"
#include "app/scene/headless_main_scene.h"
#include "app/scene/main_scene.h"
#include "app/scene/sdk_wiring.h"
#include "content/category_picture_cache.h"
#include "content/category_picture_local_data.h"
#include "content/net_settings.h"
#include "engine/app/engine_reset.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/task_executor.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/io/content_server.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "library/picture_cell_hooks.h"
#include "library/runtime_permission.h"
#include "services/localization_manager.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/ad_hooks.h"
#include "startup/app_domain.h"
#include "startup/startup_sdk_hooks.h"
#include "tools/content_service/embedded_content_service.h"
#include "ui/internal_app_settings.h"

namespace TesselonApp::testing {

using engine::testing_io::TempFolder;

// The error lines of a run that point at a fault: every error line except the content client's
// record names, which it logs at error level for every reply it maps.
inline std::vector<std::string> UnexpectedErrors(const engine::LogCapture& logs) {
  std::vector<std::string> out;
  for (std::string& text : logs.Texts(engine::LogLevel::Error)) {
    if (text.rfind("Tesselon::Scripts::Net::Data::", 0) != 0) out.push_back(std::move(text));
  }
  return out;
}

// Leaves the engine as a fresh process would find it, before and after each test.
class CleanEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    AppSession::ForgetProcessState();
    engine::ResetEngine();
  }
  TempFolder data;
  engine::LogCapture logs;
};

// The main scene on a phone-sized screen, stepped at a fixed rate, with a silent audio device
// whose plays the tests read, its content from the embedded content service.
class MainSceneTest : public CleanEngineTest {
 protected:
  void SetUp() override {
    CleanEngineTest::SetUp();
    engine::DataFolder::Set(data.Path());
    ASSERT_TRUE(content.Start(data.Path() / kContentCacheFolder));
    ASSERT_TRUE(Tesselon::Scripts::Net::NetSettings::SetContentHost(content.BaseUrl()));
    // The picture cache writes at once, so none is left to land after the data folder is gone.
    Tesselon::Scripts::Net::NetSettings::SetFileExecutor(&fileExecutor);
    scene = std::make_unique<HeadlessMainScene>();
    device = scene->AudioDevice();
    runner = &scene->Runner();
    runner->RunFrames(1);
  }
  void TearDown() override {
    runner = nullptr;
    scene.reset();
    // Requests still in flight are cancelled; their continuations go with this test.
    Tesselon::Scripts::Net::NetSettings::Reset();
    content.Stop();
    engine::MainThreadDispatcher::Main().Clear();
    CleanEngineTest::TearDown();
  }

  engine::ScopedMemoryPreferences preferences;
  TesselonTools::EmbeddedContentService content;
  engine::InlineExecutor fileExecutor;
  std::unique_ptr<HeadlessMainScene> scene;
  std::shared_ptr<engine::NullAudioDevice> device;
  engine::FixedStepRunner* runner = nullptr;
};

inline void ResetAppProcessState() {
  AppSession::ForgetProcessState();
}

// The whole app, headless, as main() runs it: StartApp() parses a command line (always
// "--headless --data-dir <fresh folder>" plus the test's own flags), starts the embedded content
// service on a free port, installs the SDK wiring and loads the start-up scene. Frames are fixed
// 1/64 s steps; the preference store is the file in the data folder, so StopApp() and StartApp()
// again is a second start of the same install.
class AppTest : public CleanEngineTest {
 protected:
  static constexpr int kFramesPerSecond = 64;

  void TearDown() override {
    StopApp();
    CleanEngineTest::TearDown();
  }

  // False (with the errors as a test failure) when the flags are refused or the app cannot start.
  bool StartApp(const std::vector<std::string>& flags = {}) {
    StopApp();
    std::vector<std::string> args = {"tesselon", "--headless", "--data-dir", data.Path().string()};
    args.insert(args.end(), flags.begin(), flags.end());
    engine::LaunchOptions options = AppSession::ParseArguments(args);
    if (!options.errors.empty()) {
      ADD_FAILURE() << ::testing::PrintToString(options.errors);
      return false;
    }
    audio = std::make_shared<engine::NullAudioDevice>();
    session = std::make_unique<AppSession>(std::move(options), AppSessionSettings{audio});
    if (!session->Start()) {
      ADD_FAILURE() << "the app did not start";
      session.reset();
      return false;
    }
    // The picture cache writes at once, so none is left to land after the data folder is gone.
    Tesselon::Scripts::Net::NetSettings::SetFileExecutor(&fileExecutor);
    inject = std::make_unique<engine::InputInjector>(engine::Input::System());
    // Touch times follow the frames' clock, so taps and drags age as the frames go by.
    engine::Input::System().SetClock([] { return engine::Time::RealtimeSinceStartup(); });
    return true;
  }
  // Shuts the app down as quitting would, and forgets the process-wide state it left.
  void StopApp() {
    if (session == nullptr) return;
    inject.reset();
    session->Shutdown();
    session.reset();
    ResetAppProcessState();
  }

  void Step(int frames = 1) {
    ASSERT_NE(session, nullptr);
    session->RunFrames(frames);
  }
  // Steps until `done` holds (checked before every frame) or `maxFrames` have run.
  // Frames run far faster than real time, but replies, downloads and painted pictures arrive in
  // real time: once the frames are spent, stepping goes on at a real-time pace for a while, so a
  // busy machine slows a test down instead of failing it.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 10 * kFramesPerSecond) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (session == nullptr || session->RunFrames(1) == 0) return done();
    }
    const auto giveUp = std::chrono::steady_clock::now() + kRealTimeGrace;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      if (session == nullptr || session->RunFrames(1) == 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond));
    }
    return done();
  }
  static constexpr std::chrono::seconds kRealTimeGrace{20};
  // The main scene "Tesselon" is the active one (the splash has handed over).
  bool InMainScene() const {
    return engine::SceneManager::ActiveScene().Name() == kMainSceneName &&
           engine::SceneManager::ActiveScene().IsLoaded();
  }
  bool StepUntilMainScene(int maxFrames = 8 * kFramesPerSecond) {
    return StepUntil([this] { return InMainScene(); }, maxFrames);
  }

  // Objects and components over the current scene and the kept objects, in hierarchy order.
  template <class T>
  static T* Find(bool includeInactive = false) {
    return engine::SceneManager::FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  static std::vector<T*> FindAll(bool includeInactive = false) {
    return engine::SceneManager::FindObjectsOfType<T>(includeInactive);
  }
  static engine::GameObject* FindObject(std::string_view name, bool includeInactive = false) {
    for (engine::GameObject* root : engine::SceneManager::AllRoots()) {
      if (engine::GameObject* found = FindIn(root, name, includeInactive)) return found;
    }
    return nullptr;
  }
  static engine::GameObject* FindIn(engine::GameObject* object, std::string_view name,
                                    bool includeInactive = false) {
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    if (!includeInactive && !object->ActiveInHierarchy()) return nullptr;
    if (object->Name() == name) return object;
    for (int i = 0; i < object->ChildCount(); ++i) {
      if (engine::GameObject* found = FindIn(object->GetChild(i), name, includeInactive))
        return found;
    }
    return nullptr;
  }

  // The centre of an interface object's rect in screen pixels (origin bottom-left).
  static engine::Vector2 ScreenCentre(const engine::GameObject* object) {
    auto* rect = object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  }
  // A tap on the mouse (touch 0): press, a frame, release, a frame.
  void ClickAt(engine::Vector2 at) {
    inject->Press(0, at);
    Step();
    inject->Release(0);
    Step();
  }
  // False when the object is missing or has no rect.
  bool Click(const engine::GameObject* object) {
    if (object == nullptr || object->GetComponent<engine::RectTransform>() == nullptr) return false;
    ClickAt(ScreenCentre(object));
    return true;
  }
  // A drag with the mouse from `from` by `delta` pixels in `steps` moves, one frame each.
  void DragAt(engine::Vector2 from, engine::Vector2 delta, int steps = 8) {
    inject->Press(0, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      inject->Move(0, {from.x + delta.x * t, from.y + delta.y * t});
      Step();
    }
    inject->Release(0);
    Step();
  }
  bool Drag(const engine::GameObject* object, engine::Vector2 delta, int steps = 8) {
    if (object == nullptr || object->GetComponent<engine::RectTransform>() == nullptr) return false;
    DragAt(ScreenCentre(object), delta, steps);
    return true;
  }

  // The embedded content service's request log (empty when the app uses another host).
  std::vector<engine::ServerRequest> Requests() const {
    TesselonTools::EmbeddedContentService* service =
        session != nullptr ? session->ContentService() : nullptr;
    return service != nullptr ? service->Server().Requests() : std::vector<engine::ServerRequest>{};
  }
  // The requests to one path ("/app-api/api/item/list"), in arrival order.
  std::vector<engine::ServerRequest> RequestsTo(std::string_view path) const {
    std::vector<engine::ServerRequest> out;
    for (engine::ServerRequest& r : Requests()) {
      if (r.path == path) out.push_back(std::move(r));
    }
    return out;
  }
  void ClearRequests() {
    if (session != nullptr && session->ContentService() != nullptr)
      session->ContentService()->Server().ClearRequests();
  }

  engine::InlineExecutor fileExecutor;
  std::unique_ptr<AppSession> session;
  std::unique_ptr<engine::InputInjector> inject;
  std::shared_ptr<engine::NullAudioDevice> audio;
};

}  // namespace TesselonApp::testing
