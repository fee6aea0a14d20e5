// From opening "GamePanel" at 400 and at 36 pieces to the board's OnPuzzleInitialized, on the GL
// device (offscreen): the cut, the outline job on the worker pool, the mask atlas, configuring the
// pooled pieces, the shuffle and the tray's fill, with frames stepped as fast as they run. The
// picture is decoded once; every iteration reopens the same picture on the same screen.
// Counters: texture_log_ms is the board's own "Generated puzzle texture from data in N ms",
// cpu_ms the process's CPU time per opening over every thread (llvmpipe's included).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/scene/game_launcher.h"
#include "app/scene/game_start.h"
#include "app/scene/headless_main_scene.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/render_device.h"
#include "game/game_panel.h"

namespace {

using Tesselon::Scripts::Menu::Panel::View::GamePanel;

double ProcessCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The milliseconds of every "Generated puzzle texture from data in N ms" line, summed.
double LoggedTextureMilliseconds(const engine::LogCapture& log) {
  constexpr std::string_view kPrefix = "Generated puzzle texture from data in ";
  double total = 0.0;
  for (const std::string& text : log.Texts()) {
    if (text.rfind(kPrefix, 0) == 0) total += std::atof(text.c_str() + kPrefix.size());
  }
  return total;
}

void RunGameOpen(benchmark::State& state, int pieces) {
  engine::Log::SetStderrEnabled(false);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<engine::GlContext> context =
      engine::GlContext::Create({.width = 540, .height = 960}, &error);
  if (context == nullptr) {
    state.SkipWithError(("no OpenGL ES 3.0 context: " + error).c_str());
    return;
  }
  engine::SetDevice(std::make_unique<engine::GlDevice>(*context));
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "tesselon-bench-game-open";
  std::filesystem::remove_all(data);
  engine::DataFolder::Set(data);
  engine::ScopedMemoryPreferences preferences;
  {
    // Leaves a reset engine behind, the GL device removed before its context goes.
    TesselonApp::HeadlessMainScene scene({.startOnGame = true, .drawUi = true});
    GamePanel* panel = scene.FindGamePanel();
    TesselonApp::GameLauncher* launcher = TesselonApp::GameLauncher::Instance();
    TesselonApp::GameStartRequest request =
        TesselonApp::GameStartRequest::FromOptions(engine::LaunchOptions{});
    request.pieces = pieces;
    if (panel == nullptr || launcher == nullptr) {
      state.SkipWithError("the game screen is missing");
    } else {
      int frames = 0;
      engine::LogCapture log;
      const double cpuStart = ProcessCpuMilliseconds();
      for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!launcher->Launch(request)) {
          state.SkipWithError("the picture did not open (set TESSELON_ASSETS)");
          break;
        }
        frames = 0;
        while (!panel->IsGameReady() && frames < 5000) {
          scene.RunFrames(1);
          ++frames;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
      }
      state.counters["cpu_ms"] = benchmark::Counter(ProcessCpuMilliseconds() - cpuStart,
                                                    benchmark::Counter::kAvgIterations);
      state.counters["texture_log_ms"] =
          benchmark::Counter(LoggedTextureMilliseconds(log), benchmark::Counter::kAvgIterations);
      state.counters["frames"] = frames;
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      state.counters["max_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
  }
  context.reset();
  std::filesystem::remove_all(data);
}
void BM_GameOpen400(benchmark::State& state) {
  RunGameOpen(state, 400);
}
void BM_GameOpen36(benchmark::State& state) {
  RunGameOpen(state, 36);
}
BENCHMARK(BM_GameOpen400)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GameOpen36)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
