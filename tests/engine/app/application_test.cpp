/*
 * Drives a whole Application without a visible window and checks its life cycle: start, pause,
 * resize, quit, frame limit and the files it writes. Tests push SDL events, run some frames, then
 * read a probe component's log and global engine state such as Input, Screen and Device. Because
 * that state is global, the fixture resets the engine before and after each test. Most tests use
 * the null device; the last one renders through an OpenGL ES context.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/app/application.h"
#include "engine/app/engine_services.h"
#include "engine/core/component.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/image_codec.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/null_device.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Writes each application callback as a word into a log it does not own. The log belongs to the
// fixture, so it outlives the Application created inside a test body.
class AppProbe : public Component {
 public:
  explicit AppProbe(Log_& log) : log_(log) {}

 protected:
  void OnAppPaused(bool paused) override { log_.push_back(paused ? "paused" : "resumed"); }
  void OnAppQuitting() override { log_.push_back("quitting"); }

 private:
  Log_& log_;
};

// Only queues the event; the application reacts to it during the next RunFrames or Run call.
void PushWindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  e.window.data1 = data1;
  e.window.data2 = data2;
  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // value on error.
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushQuit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

Color32 PixelOf(const CpuImage& image, int x, int y) {
  return image.GetPixel(x, y);
}

class HeadlessApp : public testing::CleanEngine {
 protected:
  LaunchOptions Options() const {
    LaunchOptions o;
    o.headless = true;
    // Width and height differ, so swapping them anywhere along the way would show up in the size
    // checks.
    o.width = 64;
    o.height = 32;
    o.dataDir = data.Path().string();
    return o;
  }
  // Starts the app with one probe in the current scene.
  void Begin(Application& app) {
    ASSERT_TRUE(app.Start()) << app.StartError();
    GameObject::Create("Probe")->AddComponent<AppProbe>(log);
  }
  Log_ log;
};

// Losing focus and being minimised are two reasons to pause, but together they give one "paused".
// Resuming needs both to be gone: restoring the window is not enough while focus is still missing.
TEST_F(HeadlessApp, FocusAndMinimisePauseOnceAndCancelTouches) {
  Application app(Options());
  Begin(app);
  Input::System().MouseButtonDown(0, {10.0f, 10.0f});
  ASSERT_EQ(app.RunFrames(1), 1);
  ASSERT_EQ(Input::TouchCount(), 1);

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  app.RunFrames(1);
  EXPECT_EQ(log, Log_{"paused"});
  EXPECT_TRUE(app.IsPaused());
  // The cancelled touch is still listed in the frame that pauses, so game code can see its phase;
  // by the end of the test it is gone.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);  // still without focus
  app.RunFrames(1);
  EXPECT_EQ(log, Log_{"paused"});
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  app.RunFrames(1);
  EXPECT_EQ(log, (Log_{"paused", "resumed"}));
  EXPECT_FALSE(app.IsPaused());
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(HeadlessApp, QuitEventBroadcastsOnceAndEndsTheLoop) {
  Application app(Options());
  Begin(app);
  ASSERT_EQ(app.RunFrames(2), 2);
  PushQuit();
  // RunFrames returns the number of frames it really ran. The quit event is handled before a frame
  // is counted, so the result is 0 out of 10 and FramesRun stays at 2.
  EXPECT_EQ(app.RunFrames(10), 0);
  EXPECT_TRUE(app.IsQuitting());
  EXPECT_EQ(app.FramesRun(), 2);
  PushQuit();
  EXPECT_EQ(app.RunFrames(10), 0);
  // Run returns an exit code, not a frame count: it is also 0 after the four frames of the limit
  // test.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(log, Log_{"quitting"});
}

TEST_F(HeadlessApp, QuitFromGameCodeEndsAfterThatFrame) {
  Application app(Options());
  Begin(app);
  EXPECT_EQ(Application::Current(), &app);
  // Called between frames here, so no further frame is counted, yet the next RunFrames still
  // delivers the quitting callback.
  app.Quit();
  EXPECT_EQ(app.RunFrames(5), 0);
  EXPECT_EQ(log, Log_{"quitting"});
}

TEST_F(HeadlessApp, ResizeReachesInputScreenAndBackBuffer) {
  Application app(Options());
  Begin(app);
  EXPECT_EQ(Screen::Width(), 64);
  EXPECT_EQ(Input::System().ScreenHeight(), 32);
  // For this event data1 is the new width and data2 the new height.
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 80, 120);
  app.RunFrames(1);
  EXPECT_EQ(Screen::Width(), 80);
  EXPECT_EQ(Screen::Height(), 120);
  EXPECT_EQ(Input::System().ScreenWidth(), 80);
  EXPECT_EQ(Input::System().ScreenHeight(), 120);
  EXPECT_EQ(Device().BackBufferSize(), (Vector2Int{80, 120}));
  // A resize must not count as a pause or a quit.
  EXPECT_TRUE(log.empty());
}

TEST_F(HeadlessApp, RunStopsAtTheFrameLimitWritesItsFilesAndSteps64ths) {
  LaunchOptions o = Options();
  o.frames = 4;
  o.screenshot = (data.Path() / "shot.png").string();
  SetBackBufferClearColor({1.0f, 0.0f, 0.0f, 1.0f});
  {
    // The inner scope destroys the application before the checks on its files. Current still
    // points to it after Run has returned and becomes null only once it is destroyed.
    Application app(o);
    Begin(app);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 4);
    // Each headless frame advances time by a fixed 1/64 s, so four frames give 0.0625 s.
    // Sixty-fourths are exact in binary floating point, which allows an exact comparison.
    EXPECT_EQ(Time::UnscaledTimeSinceStart(), 4.0 / 64.0);
    EXPECT_EQ(log, Log_{"quitting"});
    EXPECT_EQ(Application::Current(), &app);
  }
  // The clear colour is set outside the application, so it is put back to black here for whatever
  // runs next.
  SetBackBufferClearColor(Color::Black());
  EXPECT_EQ(Application::Current(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(data.Path() / Application::kLogFileName));
  ReadResult png = ReadFile(data.Path() / "shot.png");
  ASSERT_TRUE(png.Ok());
  std::optional<CpuImage> image = DecodeImage(png.bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 32);
  // Nothing is drawn, so the pixel is the red clear colour, with 1.0 stored as 255.
  EXPECT_EQ(PixelOf(*image, 0, 0), (Color32{255, 0, 0, 255}));
}

TEST_F(HeadlessApp, NullDeviceKeepsOnlyTheCurrentFramesDrawRecords) {
  Application app(Options());
  Begin(app);
  Material material("Hidden/Color");
  Mesh quad;
  quad.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  quad.SetIndices({0, 1, 2});
  // The hook captures the material and mesh by reference, so it must be removed before they go out
  // of scope. It draws once per frame; without clearing between frames, 50 frames would leave 50
  // records.
  const FrameHookId hook = FrameLoop::AddHook(FramePhase::Render, [&] {
    Device().DrawMesh(nullptr, quad, Matrix4x4::Identity(), material);
  });
  app.RunFrames(50);
  auto* null = dynamic_cast<NullDevice*>(&Device());
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(null->Draws().size(), 1u);  // a long run must not grow without bound
  FrameLoop::RemoveHook(hook);
}

TEST_F(HeadlessApp, ASecondApplicationIsRefused) {
  Application first(Options());
  Begin(first);
  // Constructing a second application is allowed; it is Start that refuses, and the first one
  // stays current.
  Application second(Options());
  EXPECT_FALSE(second.Start());
  EXPECT_EQ(second.StartError(), "another application is running");
  EXPECT_EQ(Application::Current(), &first);
}

// The real window path: SDL's offscreen driver with an OpenGL ES 3.0 context.
using OffscreenApp = testing::CleanEngine;

TEST_F(OffscreenApp, RunWritesTheLastFrameAsPng) {
  // Asks Mesa for software rendering, and must be set before Start creates the context. The final
  // 0 keeps a value already present in the environment.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  LaunchOptions o;
  o.offscreen = true;
  o.frames = 3;
  o.width = 64;
  o.height = 48;
  o.dataDir = data.Path().string();
  o.screenshot = (data.Path() / "offscreen.png").string();
  const Color clear{0.25f, 0.5f, 0.75f, 1.0f};
  SetBackBufferClearColor(clear);
  Application app(o);
  // A machine that cannot provide the context skips the test instead of failing it.
  if (!app.Start()) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << app.StartError();
  EXPECT_EQ(Device().Name(), "gl");
  EXPECT_NE(app.Window(), nullptr);
  EXPECT_EQ(app.Run(), 0);
  SetBackBufferClearColor(Color::Black());
  EXPECT_EQ(app.FramesRun(), 3);

  ReadResult png = ReadFile(o.screenshot);
  ASSERT_TRUE(png.Ok());
  std::optional<CpuImage> image = DecodeImage(png.bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->height, 48);
  // Samples two opposite corners and a point inside: the clear colour must reach the whole 64 by
  // 48 image.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 47}, std::pair{31, 20}})
    EXPECT_EQ(PixelOf(*image, x, y), ToColor32(clear)) << x << ", " << y;
}

}  // namespace
}  // namespace engine
