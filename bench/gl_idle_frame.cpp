// One idle frame of the game screen on the GL device (SDL's offscreen driver, Mesa's software
// rasteriser unless told otherwise): the app started as main() starts it, a built-in picture
// opened through the developer flags, then frames with nothing moving. The figure that matters is
// the CPU the whole process spends on a frame (the rasteriser's threads included), reported as
// "cpu_ms"; "main_cpu_ms" is the main thread's share. Frames run as fast as they go (the pacer at
// its maximum rate), so the wall time is the frame's latency, not a sixtieth of a second.
// Arguments: the piece count; and whether the first-time guide is still to come (1: a first start,
// its finger pulsing over a tray piece) or done (0: a returning player, nothing moves).
#include <benchmark/benchmark.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scene/app_session.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preference_store.h"
#include "engine/ui/canvas_renderer.h"
#include "game/game_panel.h"
#include "ui/newbee_step.h"

namespace {

using Tesselon::Scripts::Menu::Panel::View::GamePanel;

// The CPU clock of a thread of this process by its kernel id (Linux's encoding of a per-thread
// scheduler clock).
clockid_t ThreadClock(pid_t tid) {
  return static_cast<clockid_t>((~static_cast<unsigned>(tid) << 3) | 6u);
}

double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The main thread and every thread of the software rasteriser.
std::vector<pid_t> FrameThreads() {
  std::vector<pid_t> out{static_cast<pid_t>(syscall(SYS_gettid))};
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name.rfind("llvmpipe", 0) == 0) out.push_back(std::stoi(entry.path().filename().string()));
  }
  return out;
}

double ThreadsCpuMs(const std::vector<pid_t>& threads) {
  double sum = 0;
  for (pid_t tid : threads)
    sum += CpuMs(ThreadClock(tid));
  return sum;
}

bool GameReady() {
  auto* game = engine::SceneManager::FindObjectOfType<GamePanel>(true);
  return game != nullptr && game->IsGameReady();
}

void BM_GlIdleGameFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / "tesselon-bench-gl-idle-frame";
  std::filesystem::remove_all(root);
  TesselonApp::AppSession::ForgetProcessState();
  const std::vector<std::string> args = {
      "tesselon",  "--offscreen",         "--data-dir", root.string(),
      "--picture", "I20250908114718A482", "--pieces",   std::to_string(state.range(0))};
  {
    TesselonApp::AppSession session(TesselonApp::AppSession::ParseArguments(args));
    if (!session.Start()) {
      state.SkipWithError("no OpenGL ES 3.0 context");
      return;
    }
    if (state.range(1) == 0) {
      for (NewbeeStep step : {NewbeeStep::Newbee_FirstOpenPictrue, NewbeeStep::Newbee_FirstChoose,
                              NewbeeStep::Newbee_FirstPlay})
        engine::Preferences().SetInt(NewbeeStepName(step), 1);
    }
    engine::Application::SetTargetFrameRate(engine::Application::kMaxFrameRate);
    for (int i = 0; i < 20000 && !GameReady(); ++i)
      session.RunFrames(1);
    if (!GameReady()) {
      state.SkipWithError("the game screen did not open (set TESSELON_ASSETS)");
      return;
    }
    // The canvas slide, the tray's first layout and any opening effect settle.
    for (int i = 0; i < 240; ++i) {
      engine::Application::SetTargetFrameRate(engine::Application::kMaxFrameRate);
      session.RunFrames(1);
    }

    const std::vector<pid_t> threads = FrameThreads();
    const double gl0 = ThreadsCpuMs(threads);
    const double process0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double main0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    int64_t frames = 0;
    int64_t reused = 0;
    for (auto _ : state) {
      engine::Application::SetTargetFrameRate(engine::Application::kMaxFrameRate);
      frames += session.RunFrames(1);
      reused += engine::UiRender::LastFrameReused() ? 1 : 0;
    }
    const double process1 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double gl1 = ThreadsCpuMs(threads);
    const double main1 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    if (frames > 0) {
      state.counters["cpu_ms"] = (process1 - process0) / static_cast<double>(frames);
      state.counters["main_cpu_ms"] = (main1 - main0) / static_cast<double>(frames);
      state.counters["gl_cpu_ms"] = (gl1 - gl0) / static_cast<double>(frames);
      state.counters["gl_threads"] = static_cast<double>(threads.size() - 1);
      // The share of frames restored from the kept copy instead of drawn.
      state.counters["reused"] = static_cast<double>(reused) / static_cast<double>(frames);
    }
    session.App().Quit();
    session.RunFrames(1);
    session.Shutdown();
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_GlIdleGameFrame)
    ->ArgNames({"pieces", "guide"})
    ->Args({36, 0})
    ->Args({400, 0})
    ->Args({36, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
