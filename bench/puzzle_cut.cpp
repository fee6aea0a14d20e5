// Cutting the largest shipped preset (20 x 20, 1,600 sides) with the shipped edge presets.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"

namespace {

using Veltrane::TesselonEngine::ScriptableObjects::DifficultyPresetLoader;
using Veltrane::TesselonEngine::Tools::PuzzleFactory;

void BM_Cut20x20(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);  // the cut logs one line each time
  auto presets = DifficultyPresetLoader::LoadShipped();
  if (presets.empty()) {
    state.SkipWithError("shipped presets not found (set TESSELON_ASSETS)");
    return;
  }
  const auto& settings = presets.back().PuzzleSettings();
  int seed = 0;
  for (auto _ : state) {
    auto data = PuzzleFactory::FromPuzzleSettings(settings, seed++, "bench");
    benchmark::DoNotOptimize(data);
  }
  state.SetLabel(settings.id);
}
BENCHMARK(BM_Cut20x20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
