// The mask atlas for the largest shipped preset (20 x 20, 400 pieces, 336 pixels per padded cell,
// one 6720 x 6720 tile) on the GL device: GetMesh, the mesh draw, the blur pass and the piece
// material, as the board builds them at game start. The tile is copied into a 1 x 1 target and read
// back after each build, so the time includes the GPU work, not just its submission.
#include <benchmark/benchmark.h>

#include <cstdlib>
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

void BM_MaskAtlas20x20(benchmark::State& state) {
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
  auto data = PuzzleFactory::FromPuzzleSettings(presets.back().PuzzleSettings(), 1, "bench");
  PuzzleMeshDataJob job;
  job.maxPointsPerEdge = 64;
  job.Init(*data, 0.25f);
  {
    engine::JobSystem jobs(engine::JobSystem::DefaultWorkerCount());
    jobs.Complete(job.Schedule(jobs));
  }
  Gameplay::MaskAtlasSettings settings;
  settings.resolution = 336;
  if (state.range(0) == 0) settings.blurMaskSize = 0.0f;
  auto probe = engine::RenderTexture::Create(1, 1, engine::TextureFormat::R8, "probe");
  {
    Gameplay::PuzzleMaskAtlas atlas;
    for (auto _ : state) {
      atlas.GenerateMaskFromMesh(job, {data->columns, data->rows}, settings);
      engine::Blit(engine::Handle<engine::Texture>(atlas.masks.back()), probe);
      benchmark::DoNotOptimize(engine::ReadPixels(engine::Handle<engine::Texture>(probe)));
    }
    state.counters["tiles"] = static_cast<double>(atlas.masks.size());
  }
  engine::RenderTexture::ReleaseUnusedTemporaries();
  engine::Texture::DestroyAll();
  engine::SetDevice(nullptr);
}
BENCHMARK(BM_MaskAtlas20x20)
    ->ArgName("blur")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
