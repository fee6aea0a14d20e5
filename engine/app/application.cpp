/*
 * Runs the application from start to shutdown around one frame step. Start opens the log, the
 * preferences, SDL events and either a null device or a GL window; each Frame then pumps events,
 * asks the pacer for a delta, runs the frame loop and presents. Run and RunFrames both drive
 * Frame, which returns false once the run is ending. Flags record what Start opened, so Shutdown
 * can undo a partial start as well as a full one. One application at a time may be started,
 * because the device, preferences and schedulers it sets up are shared by the process.
 */
#include "engine/app/application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/delayed_calls.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/file_preference_store.h"
#include "engine/io/files.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/image_codec.h"
#include "engine/render/null_device.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

Application* g_current = nullptr;
// Belongs to the process, not to one application, so a rate set earlier carries over to the next
// one started.
int g_targetFrameRate = Application::kDefaultFrameRate;

// Headless wins over offscreen. Offscreen without a frame limit runs in real time, since it may go
// on until a quit.
FramePacer::Mode PacerMode(const LaunchOptions& o) {
  if (o.headless) return FramePacer::Mode::FixedNoWait;
  if (o.offscreen && o.frames > 0) return FramePacer::Mode::Fixed;
  return FramePacer::Mode::Realtime;
}

// The refresh rate of the display the window is on; 0 when SDL does not know it.
int RefreshRateOf(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode{};
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(mode.refresh_rate, 0);
}

}  // namespace

// The pacer reads options_, not the moved-from parameter, so options_ must be declared before
// pacer_ in the class.
Application::Application(LaunchOptions options)
    : options_(std::move(options)), pacer_(PacerMode(options_)) {}

Application::~Application() {
  Shutdown();
}

Application* Application::Current() {
  return g_current;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  g_targetFrameRate =
      framesPerSecond <= 0 ? kDefaultFrameRate : std::min(framesPerSecond, kMaxFrameRate);
}

int Application::TargetFrameRate() {
  return g_targetFrameRate;
}

SDL_Window* Application::Window() const {
  return context_ ? context_->Window() : nullptr;
}

bool Application::Fail(std::string why) {
  startError_ = std::move(why);
  Log::Error("Application: {0}", startError_);
  return false;
}

// A repeated call on a started application succeeds without doing anything. After a failure the
// steps already done stay flagged, and Shutdown, which the destructor also calls, reverses them.
bool Application::Start() {
  if (started_) return true;
  if (g_current != nullptr) return Fail("another application is running");
  for (const std::string& e : options_.errors)
    Log::Error("Application: {0}", e);

  // Must precede the log file, whose path is taken from the data folder's root.
  if (!options_.dataDir.empty()) {
    DataFolder::Set(options_.dataDir);
    ownsDataFolder_ = true;
  }
  const std::filesystem::path logFile = DataFolder::Root() / kLogFileName;
  if (!Log::OpenFile(logFile)) Log::Warning("Application: cannot open the log file {0}", logFile);
  // The replaced store is kept so that Shutdown can put it back.
  previousPreferences_ = SetPreferences(FilePreferenceStore::OpenDefault());
  filesOpened_ = true;

  // Events work without video, so headless runs take the same quit and pause paths.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    return Fail(Format("SDL events did not start: {0}", SDL_GetError()));
  }
  eventsStarted_ = true;

  if (options_.headless) {
    auto device = std::make_unique<NullDevice>();
    device->SetBackBufferSize(options_.width, options_.height);
    SetDevice(std::move(device));
    Resized(options_.width, options_.height);
    // The simulated clock starts at the current real time, so time does not jump backwards when
    // the source is switched. The lambda shares ownership, which keeps the value alive while the
    // source is installed.
    headlessClock_ = std::make_shared<double>(Time::RealtimeSinceStartup());
    std::shared_ptr<double> clock = headlessClock_;
    Time::SetRealtimeSource([clock] { return *clock; });
  } else if (!OpenWindow()) {
    return false;
  }

  // Set only once a device is in place, so a failed start does not block another application.
  g_current = this;
  started_ = true;
  services_ = InstallEngineServices();
  Log::Info("Application: started {0} x {1} ({2})", Screen::Width(), Screen::Height(),
            options_.headless    ? "headless"
            : options_.offscreen ? "offscreen"
                                 : "window");
  return true;
}

bool Application::OpenWindow() {
  // Before SDL's video starts: the driver is chosen then.
  if (options_.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  context_ = GlContext::Create({.width = options_.width,
                                .height = options_.height,
                                .title = "Tesselon",
                                .visible = !options_.offscreen,
                                .resizable = true},
                               &error);
  if (!context_) return Fail(Format("no window: {0}", error));
  SDL_GL_SetSwapInterval(0);  // the pacer holds the frame rate
  SetDevice(std::make_unique<GlDevice>(*context_));
  float dpi = 0.0f;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
  int w = 0, h = 0;
  SDL_GetWindowSize(context_->Window(), &w, &h);
  Resized(w, h);
  FollowDisplayRefresh();
  return true;
}

// Runs at start and again when the window changes display; an unchanged rate returns early,
// without a log line.
void Application::FollowDisplayRefresh() {
  // An offscreen window has no display to wait for.
  if (!context_ || options_.offscreen) return;
  const int hz = RefreshRateOf(context_->Window());
  if (hz == pacer_.RefreshRate()) return;
  pacer_.SetRefreshRate(hz);
  if (hz > 0) {
    Log::Info("Application: the display refreshes at {0} Hz; frames are capped there", hz);
  } else {
    Log::Info("Application: the display's refresh rate is unknown; frames are not capped");
  }
}

void Application::Resized(int windowWidth, int windowHeight) {
  int pixelWidth = windowWidth, pixelHeight = windowHeight;
  float scale = 1.0f;
  if (context_) {
    const Vector2Int drawable = context_->DrawableSize();
    pixelWidth = drawable.x;
    pixelHeight = drawable.y;
    // Pixels per window unit: a window 400 wide with an 800 pixel drawable gives 2. A zero width
    // keeps the scale at 1.
    if (windowWidth > 0) scale = static_cast<float>(pixelWidth) / static_cast<float>(windowWidth);
  } else if (auto* null = dynamic_cast<NullDevice*>(&Device())) {
    null->SetBackBufferSize(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
  }
  Input::System().SetScreenSize(pixelWidth, pixelHeight, scale);
  Screen::SetSize(pixelWidth, pixelHeight);
}

void Application::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        // Only flagged here, so the rest of the queue is still handled before Frame acts on it.
        quitRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        background_ = true;
        UpdatePaused();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        UpdatePaused();
        break;
      default:
        Input::System().HandleSdlEvent(event);
        break;
    }
  }
}

// Cases that break may change the paused state and reach UpdatePaused; the others return before
// it.
void Application::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      minimised_ = false;
      // Without this, a frame equal to the last one shown could be skipped and the window left
      // stale.
      Device().ForgetPresented();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Device().ForgetPresented();
      Resized(event.window.data1, event.window.data2);
      return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      Device().ForgetPresented();  // what the window showed may be gone
      return;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      FollowDisplayRefresh();
      return;
    default:
      return;
  }
  UpdatePaused();
}

// Any one of three causes pauses, and only a change is broadcast. Losing focus and then being
// minimised sends one pause; restoring without focus stays paused.
void Application::UpdatePaused() {
  const bool paused = !focused_ || minimised_ || background_;
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) Input::CancelAll();
  FrameLoop::BroadcastAppPaused(paused);
}

void Application::BeginQuit() {
  if (quitting_) return;
  quitting_ = true;
  FrameLoop::BroadcastAppQuitting();
}

// A quit found while pumping events ends the run before framesRun_ is raised, so that call counts
// as no frame.
bool Application::Frame() {
  PumpEvents();
  if (quitRequested_) {
    BeginQuit();
    return false;
  }
  const float delta =
      pacer_.NextFrame(g_targetFrameRate, options_.headless ? FixedStepRunner::kDefaultStep : 0.0f);
  // Advanced before the frame runs, so code inside it reads the new time.
  if (headlessClock_) *headlessClock_ += delta;
  // The null device records what is drawn; keep one frame of it, or a long run grows forever.
  if (auto* null = dynamic_cast<NullDevice*>(&Device())) null->ClearDraws();
  FrameLoop::RunFrame(delta);
  ++framesRun_;
  // Without a limit no frame is known to be the last, so a requested screenshot is captured again
  // on each frame.
  const bool lastFrame = options_.frames > 0 && framesRun_ >= options_.frames;
  // Read before the swap: afterwards the back buffer's contents are undefined.
  if (!options_.screenshot.empty() && (options_.frames <= 0 || lastFrame))
    capture_ = ReadBackBuffer();
  // A frame that is the one on screen already is not shown again.
  if (context_ && Device().PrepareToPresent()) context_->SwapBuffers();
  if (lastFrame) quitRequested_ = true;
  if (quitRequested_) {
    BeginQuit();
    return false;
  }
  return true;
}

// Returns the frames really run: with a limit of 3, RunFrames(10) on a fresh application returns
// 3.
int Application::RunFrames(int frames) {
  if (!started_) return 0;
  int ran = 0;
  while (ran < frames && !quitting_) {
    const int before = framesRun_;
    const bool goOn = Frame();
    ran += framesRun_ - before;
    if (!goOn) break;
  }
  return ran;
}

// The exit code is 1 when the start or the screenshot fails. Preferences are saved even if the
// screenshot was not written.
int Application::Run() {
  if (!started_ && !Start()) return 1;
  while (!quitting_ && Frame()) {
  }
  int code = 0;
  if (!options_.screenshot.empty() && !WriteScreenshot()) code = 1;
  Preferences().Save();
  return code;
}

int Application::RunHeadless(int frames, LaunchOptions options) {
  options.headless = true;
  options.frames = frames;
  Application app(std::move(options));
  return app.Run();
}

bool Application::WriteScreenshot() {
  if (!capture_ || !capture_->IsValid()) {
    Log::Error("Application: no frame to write to {0}", options_.screenshot);
    return false;
  }
  std::vector<uint8_t> png = EncodePng(capture_->Converted(3));
  if (png.empty() || !WriteFileAtomic(options_.screenshot, png)) {
    Log::Error("Application: cannot write the screenshot {0}", options_.screenshot);
    return false;
  }
  Log::Info("Application: screenshot {0}", options_.screenshot);
  return true;
}

// Each block checks and clears its own state, so repeated calls are harmless.
void Application::Shutdown() {
  if (started_) {
    services_.Uninstall();
    // Objects first, while the device their textures live on is still there.
    SceneManager::Reset();
    // These queues are shared by the process; work left in them would run in the next application.
    tween::Tweens::Main().Clear();
    RoutineScheduler::Main().Clear();
    DelayedCalls::Main().Clear();
    MainThreadDispatcher::Main().Clear();
    Texture::DestroyAll();
    SetDevice(nullptr);
    g_current = nullptr;
    started_ = false;
  }
  // Released after the device, which was built on this context.
  context_.reset();
  if (headlessClock_) {
    Time::SetRealtimeSource(nullptr);
    headlessClock_.reset();
  }
  if (eventsStarted_) {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    eventsStarted_ = false;
  }
  if (filesOpened_) {
    SetPreferences(std::move(previousPreferences_));  // saves and closes the file store
    Log::CloseFile();
    filesOpened_ = false;
  }
  // Comes last, after the log file opened under that folder is closed.
  if (ownsDataFolder_) {
    DataFolder::ClearOverride();
    ownsDataFolder_ = false;
  }
}

}  // namespace engine
