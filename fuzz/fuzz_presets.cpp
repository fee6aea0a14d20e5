// Any text read as an edge preset file and as a difficulty preset file: loading never throws,
// every edge preset that loads passes the cutter's checks, every difficulty preset that loads
// has a unique id and at least one cell, and a small one cuts into one outline per cell.

#include <set>

#include "fuzz_support.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/edge_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"

namespace {

using namespace Veltrane::TesselonEngine;
using ScriptableObjects::DifficultyPresetLoader;
using ScriptableObjects::EdgeObject;
using ScriptableObjects::EdgePresetLoader;

const std::vector<EdgeObject>& ShippedEdges() {
  static const std::vector<EdgeObject> edges = EdgePresetLoader::LoadFile(
      std::filesystem::path(TESSELON_ASSETS_DIR) / "puzzle" / "edge_presets.json");
  return edges;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  FUZZ_CHECK(!ShippedEdges().empty());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  std::vector<EdgeObject> edges = EdgePresetLoader::LoadText(text, "fuzz");
  for (const EdgeObject& edge : edges)
    FUZZ_CHECK(EdgePresetLoader::FindFault(edge.edge).empty());
  edges.insert(edges.end(), ShippedEdges().begin(), ShippedEdges().end());

  std::set<std::string> ids;
  for (const auto& preset : DifficultyPresetLoader::LoadText(text, "fuzz", edges)) {
    const Model::PuzzleSettings& settings = preset.PuzzleSettings();
    FUZZ_CHECK(!settings.id.empty());
    FUZZ_CHECK(ids.insert(settings.id).second);
    FUZZ_CHECK(settings.rows >= 1 && settings.columns >= 1);
    if (static_cast<long long>(settings.rows) * settings.columns > 64) continue;
    const auto cut = Tools::PuzzleFactory::FromPuzzleSettings(settings, 7, "fuzz");
    FUZZ_CHECK(cut != nullptr);
    FUZZ_CHECK(cut->polygons.size() == static_cast<size_t>(settings.rows * settings.columns));
  }
  return 0;
}
