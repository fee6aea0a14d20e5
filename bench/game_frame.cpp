// One whole frame of the game screen with 400 pieces, headless on the CPU (null device): input,
// every component's frame, routines, tweens, the late frame and the canvases' batching, with the
// board built and the tray filled. Also reports the process's peak memory (max RSS) once the
// 400-piece game is up.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/game_start.h"
#include "app/scene/headless_main_scene.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/ui/canvas_renderer.h"
#include "game/game_panel.h"

namespace {

using Tesselon::Scripts::Menu::Panel::View::GamePanel;

double MaxRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_GameFrame400(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "tesselon-bench-game-frame";
  std::filesystem::remove_all(data);
  engine::DataFolder::Set(data);
  engine::ScopedMemoryPreferences preferences;
  {
    // Arg 1: with the canvases batched and drawn on the null device; 0: the frame's logic alone.
    TesselonApp::HeadlessMainScene scene({.startOnGame = true, .drawUi = state.range(0) != 0});
    engine::FixedStepRunner& runner = scene.Runner();
    GamePanel* panel = scene.FindGamePanel();
    TesselonApp::GameStartRequest request =
        TesselonApp::GameStartRequest::FromOptions(engine::LaunchOptions{});
    request.pieces = 400;
    if (panel == nullptr || !scene.OpenGame(request)) {
      state.SkipWithError("the game screen did not open (set TESSELON_ASSETS)");
    } else {
      runner.RunFrames(64);  // the canvas slide and the tray's first layout
      for (auto _ : state)
        runner.RunFrames(1);
      state.counters["pieces"] = static_cast<double>(panel->TotalPiecesCount());
      state.counters["draw_calls"] = engine::UiRender::LastDrawCallCount();
      state.counters["max_rss_MB"] = MaxRssMegabytes();
    }
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrame400)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
