// From the start of a run to the home feed interactive with its first row of thumbnails shown:
// the application, the embedded content service, the start-up scene, the splash, the main scene
// and the feed's first page, as main() runs them. Each iteration is a fresh install (a new data
// folder). Frames are fixed steps run as fast as they go (offscreen: at most 1 ms of sleep a
// frame), so the splash's own timed waits (its bar and its time-out) cost only the frames they
// take; they are reported apart in "splash_wait_s" (the run's clock when the splash handed over),
// next to the wall time of each phase:
//   start_ms   start-up until the first frame of the start-up scene has run
//   splash_ms  then until the main scene is loaded
//   feed_ms    then until the first row of picture cells shows its thumbnails
// Arguments: 0 headless (null device), 1 GL offscreen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/scene/app_session.h"
#include "app/scene/main_scene.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "library/library_picture_item_component.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tesselon::Scripts::Menu::Component::LibraryPictureItemComponent;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The main thread's CPU time: the splash's frames without the pacer's sleeps.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool InMainScene() {
  const engine::Scene& scene = engine::SceneManager::ActiveScene();
  return scene.Name() == TesselonApp::kMainSceneName && scene.IsLoaded();
}

// The topmost row of active picture cells, every one showing a live thumbnail.
bool FirstRowShown() {
  std::map<int, std::vector<LibraryPictureItemComponent*>, std::greater<>> rows;
  for (LibraryPictureItemComponent* cell :
       engine::SceneManager::FindObjectsOfType<LibraryPictureItemComponent>()) {
    auto* rect = cell->GetComponent<engine::RectTransform>();
    if (rect == nullptr || cell->ItemData() == nullptr) continue;
    rows[static_cast<int>(rect->GetWorldCorners()[1].y)].push_back(cell);
  }
  if (rows.empty()) return false;
  for (LibraryPictureItemComponent* cell : rows.begin()->second) {
    engine::RawImage* image = cell->mPicture.Get();
    if (image == nullptr || !image->GetTexture().IsAlive()) return false;
  }
  return true;
}

void BM_StartToHomeFeed(benchmark::State& state) {
  const bool gl = state.range(0) == 1;
  engine::Log::SetStderrEnabled(false);
  if (gl) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / "tesselon-bench-startup-feed";
  double start = 0, splash = 0, splashCpu = 0, feed = 0, wait = 0, frames = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    TesselonApp::AppSession::ForgetProcessState();
    std::vector<std::string> args = {"tesselon",   gl ? "--offscreen" : "--headless",
                                     "--frames",   "100000",
                                     "--data-dir", root.string()};
    state.ResumeTiming();

    const Clock::time_point t0 = Clock::now();
    TesselonApp::AppSession session(TesselonApp::AppSession::ParseArguments(args));
    if (!session.Start()) {
      state.SkipWithError("the app did not start");
      return;
    }
    // Frames of 1/64 s on both devices (the offscreen pacer sleeps to hold that rate).
    auto step = [&session] {
      engine::Application::SetTargetFrameRate(64);
      return session.RunFrames(1) == 1;
    };
    const double simStart = engine::Time::TimeSinceStart();
    step();
    const Clock::time_point t1 = Clock::now();
    const double cpu1 = ThreadCpuMs();
    int frame = 1;
    constexpr int kMaxFrames = 64 * 20;
    while (!InMainScene() && frame < kMaxFrames && step())
      ++frame;
    const Clock::time_point t2 = Clock::now();
    const double cpu2 = ThreadCpuMs();
    const double handOver = engine::Time::TimeSinceStart() - simStart;
    while (!FirstRowShown() && frame < kMaxFrames && step())
      ++frame;
    const Clock::time_point t3 = Clock::now();
    if (!FirstRowShown()) {
      state.SkipWithError("the home feed showed no row of thumbnails");
      return;
    }

    state.PauseTiming();
    session.Shutdown();
    state.ResumeTiming();
    start += Ms(t1 - t0);
    splash += Ms(t2 - t1);
    splashCpu += cpu2 - cpu1;
    feed += Ms(t3 - t2);
    wait += handOver;
    frames += frame;
    ++runs;
  }
  std::filesystem::remove_all(root);
  if (runs == 0) return;
  state.counters["start_ms"] = start / runs;
  state.counters["splash_ms"] = splash / runs;
  state.counters["feed_ms"] = feed / runs;
  state.counters["splash_cpu_ms"] = splashCpu / runs;
  state.counters["without_splash_waits_ms"] = (start + splashCpu + feed) / runs;
  state.counters["splash_wait_s"] = wait / runs;
  state.counters["frames"] = frames / runs;
}
BENCHMARK(BM_StartToHomeFeed)
    ->ArgName("gl")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
