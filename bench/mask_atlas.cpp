// The mask atlas on the GL device for the largest shipped preset (20 x 20, 400 pieces, 336 pixels
// per padded cell, one 6720 x 6720 tile) and the smallest (6 x 6 at 512, one 3072 x 3072 tile):
// GetMesh, the mesh draw, the blur pass and the piece material, as the board builds them at game
// start. The tile is copied into a 1 x 1 target and read back after each build, so the time
// includes the GPU work, not just its submission. The counter cpu_ms is the process's CPU time per
// build over every thread (llvmpipe's included), which compares runs on a busy machine better than
// the wall time does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/job_system.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_device.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "puzzle/board/puzzle_mask_atlas.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Veltrane::TesselonEngine::Jobs::PuzzleMeshDataJob;
using Veltrane::TesselonEngine::ScriptableObjects::DifficultyPresetLoader;
using Veltrane::TesselonEngine::Tools::PuzzleFactory;

double ProcessCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The atlas of the first (6 x 6 at 512) or the last (20 x 20 at 336) shipped preset.
void RunMaskAtlas(benchmark::State& state, bool largest) {
  engine::Log::SetStderrEnabled(false);  // GetMesh logs a line per build
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  std::unique_ptr<engine::GlContext> context =
      engine::GlContext::Create({.width = 64, .height = 64}, &error);
  if (context == nullptr) {
    state.SkipWithError(("no OpenGL ES 3.0 context: " + error).c_str());
    return;
  }
  engine::SetDevice(std::make_unique<engine::GlDevice>(*context));
  auto presets = DifficultyPresetLoader::LoadShipped();
  if (presets.empty()) {
    state.SkipWithError("shipped presets not found (set TESSELON_ASSETS)");
    engine::SetDevice(nullptr);
    return;
  }
  const auto& preset = largest ? presets.back() : presets.front();
  auto data = PuzzleFactory::FromPuzzleSettings(preset.PuzzleSettings(), 1, "bench");
  PuzzleMeshDataJob job;
  job.maxPointsPerEdge = 64;
  job.Init(*data, 0.25f);
  {
    engine::JobSystem jobs(engine::JobSystem::DefaultWorkerCount());
    jobs.Complete(job.Schedule(jobs));
  }
  Gameplay::MaskAtlasSettings settings;
  settings.resolution = data->rows * data->columns < 100 ? 512 : 336;
  if (state.range(0) == 0) settings.blurMaskSize = 0.0f;
  auto probe = engine::RenderTexture::Create(1, 1, engine::TextureFormat::R8, "probe");
  {
    Gameplay::PuzzleMaskAtlas atlas;
    const double cpuStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
      atlas.GenerateMaskFromMesh(job, {data->columns, data->rows}, settings);
      engine::Blit(engine::Handle<engine::Texture>(atlas.masks.back()), probe);
      benchmark::DoNotOptimize(engine::ReadPixels(engine::Handle<engine::Texture>(probe)));
    }
    state.counters["cpu_ms"] =
        benchmark::Counter(ProcessCpuMilliseconds() - cpuStart, benchmark::Counter::kAvgIterations);
    state.counters["tiles"] = static_cast<double>(atlas.masks.size());
  }
  engine::RenderTexture::ReleaseUnusedTemporaries();
  engine::Texture::DestroyAll();
  engine::SetDevice(nullptr);
}
void BM_MaskAtlas20x20(benchmark::State& state) {
  RunMaskAtlas(state, true);
}
void BM_MaskAtlas6x6(benchmark::State& state) {
  RunMaskAtlas(state, false);
}
BENCHMARK(BM_MaskAtlas20x20)
    ->ArgName("blur")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_MaskAtlas6x6)->ArgName("blur")->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
