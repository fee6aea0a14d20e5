// The outline and mask mesh job for the largest shipped preset (20 x 20, 400 pieces) with the
// shipped edge presets, on 1, 2, 4 and all workers; and GetMesh joining the 400 pieces.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/io/job_system.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace {

using Veltrane::TesselonEngine::Jobs::PuzzleMeshDataJob;
using Veltrane::TesselonEngine::Model::PuzzleData;
using Veltrane::TesselonEngine::ScriptableObjects::DifficultyPresetLoader;
using Veltrane::TesselonEngine::Tools::PuzzleFactory;

constexpr float kPadding = 0.25f;
constexpr int kPointsPerEdge = 64;

std::shared_ptr<PuzzleData> Cut20x20() {
  engine::Log::SetStderrEnabled(false);  // the cut and GetMesh log a line each time
  auto presets = DifficultyPresetLoader::LoadShipped();
  if (presets.empty()) return nullptr;
  return PuzzleFactory::FromPuzzleSettings(presets.back().PuzzleSettings(), 1, "bench");
}

// Init, schedule, complete, Dispose: what the board does per game, minus reading the results.
void BM_MeshJob20x20(benchmark::State& state) {
  auto data = Cut20x20();
  if (!data) {
    state.SkipWithError("shipped presets not found (set TESSELON_ASSETS)");
    return;
  }
  const auto workers = static_cast<size_t>(
      state.range(0) > 0 ? state.range(0)
                         : static_cast<int64_t>(engine::JobSystem::DefaultWorkerCount()));
  engine::JobSystem jobs(workers);
  PuzzleMeshDataJob job;
  for (auto _ : state) {
    job.maxPointsPerEdge = kPointsPerEdge;
    job.Init(*data, kPadding);
    jobs.Complete(job.Schedule(jobs));
    benchmark::DoNotOptimize(job.GetPolygonAnchorMax(0));
    job.Dispose();
  }
  state.counters["workers"] = static_cast<double>(workers);
}
// 0 stands for every core.
BENCHMARK(BM_MeshJob20x20)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GetMesh20x20(benchmark::State& state) {
  auto data = Cut20x20();
  if (!data) {
    state.SkipWithError("shipped presets not found (set TESSELON_ASSETS)");
    return;
  }
  engine::JobSystem jobs(engine::JobSystem::DefaultWorkerCount());
  PuzzleMeshDataJob job;
  job.maxPointsPerEdge = kPointsPerEdge;
  job.Init(*data, kPadding);
  jobs.Complete(job.Schedule(jobs));
  for (auto _ : state) {
    auto mesh = job.GetMesh();
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_GetMesh20x20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
