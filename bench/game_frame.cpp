// One whole frame of the game screen with 400 pieces, headless on the CPU (null device): input,
// every component's frame, routines, tweens, the late frame and the canvases' batching, with the
// board built and the tray filled. Also reports the process's peak memory (max RSS) once the
// 400-piece game is up.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene/game_launcher.h"
#include "app/scene/game_start.h"
#include "app/scene/main_scene.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/memory_preference_store.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "game/game_panel.h"

namespace {

using Tesselon::Scripts::Menu::Panel::View::GamePanel;

double MaxRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

GamePanel* FindGamePanel() {
  engine::GameObject* content = TesselonApp::CanvasContent(TesselonApp::kGameplayCanvasName);
  if (content == nullptr) return nullptr;
  for (int i = 0; i < content->ChildCount(); ++i) {
    if (auto* panel = content->GetChild(i)->GetComponent<GamePanel>()) return panel;
  }
  return nullptr;
}

void BM_GameFrame400(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "tesselon-bench-game-frame";
  std::filesystem::remove_all(data);
  engine::DataFolder::Set(data);
  engine::ScopedMemoryPreferences preferences;
  auto device = std::make_unique<engine::NullDevice>();
  device->SetBackBufferSize(540, 960);
  engine::SetDevice(std::move(device));
  engine::Screen::SetSize(540, 960);
  engine::EngineServices services = engine::InstallEngineServices();
  engine::UiModule::Install();
  // Arg 1: with the canvases batched and drawn on the null device; 0: the frame's logic alone.
  if (state.range(0) != 0) engine::UiRender::Install();
  engine::Input::Install(nullptr);
  engine::Input::System().SetScreenSize(540, 960);
  TesselonApp::RegisterMainScene(
      {.audioDevice = std::make_shared<engine::NullAudioDevice>(), .startOnGame = true});
  engine::SceneManager::LoadScene(TesselonApp::kMainSceneName);
  engine::SceneManager::ProcessPendingLoad();
  {
    engine::FixedStepRunner runner;
    runner.RunFrames(1);
    GamePanel* panel = FindGamePanel();
    TesselonApp::GameLauncher* launcher = TesselonApp::GameLauncher::Instance();
    TesselonApp::GameStartRequest request =
        TesselonApp::GameStartRequest::FromOptions(engine::LaunchOptions{});
    request.pieces = 400;
    if (panel == nullptr || launcher == nullptr || !launcher->Launch(request)) {
      state.SkipWithError("the game screen did not open (set TESSELON_ASSETS)");
    } else {
      for (int i = 0; i < 2000 && !panel->IsGameReady(); ++i)
        runner.RunFrames(1);
      runner.RunFrames(64);  // the canvas slide and the tray's first layout
      for (auto _ : state)
        runner.RunFrames(1);
      state.counters["pieces"] = static_cast<double>(panel->TotalPiecesCount());
      state.counters["draw_calls"] = engine::UiRender::LastDrawCallCount();
      state.counters["max_rss_MB"] = MaxRssMegabytes();
    }
  }
  engine::SceneManager::Reset();
  engine::UiRender::Uninstall();
  engine::UiRender::Reset();
  engine::UiModule::Uninstall();
  services.Uninstall();
  TesselonApp::UninstallServiceHooks();
  engine::SetDevice(nullptr);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_GameFrame400)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
