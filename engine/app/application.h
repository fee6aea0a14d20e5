#pragma once
// The application, one per process: the window and its GL context (or none when headless), the
// frame loop and the process-wide services it sets up.
//
// Start: the data folder (--data-dir), the log file "log.txt" in it, the file preference store,
// the window (540 x 960 by default, resizable; --offscreen uses SDL's offscreen driver) with an
// OpenGL ES 3.0 context and the GL device, or the null device when headless, then the engine's
// frame hooks (InstallEngineServices).
//
// Each frame: SDL's events (quit, pause, resize, input), then FrameLoop::RunFrame, then the
// screenshot's readback when due, then the buffer swap.
//  - Quit (the window closed, Quit() or --frames reached): OnAppQuitting once, then the loop ends.
//  - Minimised, focus lost or sent to the background: every touch cancelled, OnAppPaused(true);
//    back again: OnAppPaused(false). Only changes are broadcast, so a window that is minimised
//    after losing focus pauses once.
//  - Size changes: the input system's and the UI's Screen size follow.
//
// Frame rate: SetTargetFrameRate (default 60); the loop sleeps to hold it (vsync off), never faster
// than the refresh rate the window's display reports (followed when the window moves to another
// display; offscreen and headless runs are not capped). Deltas are
// measured and clamped to FramePacer::kMaxDelta; with --offscreen and --frames each frame is one
// period exactly; headless, each frame is FixedStepRunner::kDefaultStep (1/64 s) with no waiting
// and Time's real-time clock advances by the same step, as under the fixed-step runner.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/engine_services.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/launch_options.h"
#include "engine/render/cpu_image.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GlContext;
class PreferenceStore;

class Application {
 public:
  static constexpr int kDefaultFrameRate = 60;
  static constexpr int kMaxFrameRate = 1000;
  static constexpr const char* kLogFileName = "log.txt";

  explicit Application(LaunchOptions options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The running application, or null.
  static Application* Current();

  // False, with the reason in StartError() and in the log, when a second application is started
  // or when no window or GL context can be made.
  bool Start();
  const std::string& StartError() const { return startError_; }
  bool IsStarted() const { return started_; }

  // Frames until the app quits or --frames is reached, then OnAppQuitting and the screenshot.
  // The exit code: 0, or 1 when the app did not start or the screenshot could not be written.
  int Run();
  // Up to `frames` more frames, fewer when the app quits meanwhile. Returns how many ran.
  int RunFrames(int frames);
  // Starts a headless application with these options and runs it: Run's exit code.
  static int RunHeadless(int frames, LaunchOptions options = {});

  // Ends the loop after the current frame (from game code: Application::Current()->Quit()).
  void Quit() { quitRequested_ = true; }
  bool IsQuitting() const { return quitting_; }
  bool IsPaused() const { return paused_; }
  int FramesRun() const { return framesRun_; }

  const LaunchOptions& Options() const { return options_; }
  SDL_Window* Window() const;  // null when headless
  // The back buffer of the last frame that was read back for the screenshot.
  const std::optional<CpuImage>& LastCapture() const { return capture_; }

  // <= 0 gives the default; values above kMaxFrameRate are capped.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  // The display refresh rate frames are capped at; 0 when there is none.
  int DisplayRefreshRate() const { return pacer_.RefreshRate(); }

 private:
  bool Fail(std::string why);
  bool OpenWindow();
  void PumpEvents();
  void HandleWindowEvent(const SDL_Event& event);
  void UpdatePaused();
  void Resized(int windowWidth, int windowHeight);
  void FollowDisplayRefresh();
  bool Frame();
  void BeginQuit();
  bool WriteScreenshot();
  void Shutdown();

  LaunchOptions options_;
  FramePacer pacer_;
  std::unique_ptr<GlContext> context_;
  EngineServices services_;
  std::unique_ptr<PreferenceStore> previousPreferences_;
  std::shared_ptr<double> headlessClock_;
  std::optional<CpuImage> capture_;
  std::string startError_;
  bool started_ = false;
  bool eventsStarted_ = false;
  bool filesOpened_ = false;  // the log file and the preference store
  bool ownsDataFolder_ = false;
  bool quitRequested_ = false;
  bool quitting_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool background_ = false;
  bool paused_ = false;
  int framesRun_ = 0;
};

}  // namespace engine
