/*
 * Reads difficulty presets from JSON and resolves the edge presets they name. LoadShipped loads
 * the edges first, because LoadText matches names against that list; LoadFile only supplies the
 * text. Each record is judged on its own: a bad one is logged and skipped while the others still
 * load, and a file that is missing or is no preset list gives an empty result.
 */
#include "puzzle/geometry/difficulty_preset_loader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/json_helpers.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/edge_preset_loader.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

using nlohmann::json;

std::vector<PuzzleSettingsObject> DifficultyPresetLoader::LoadFile(
    const std::filesystem::path& path, const std::vector<EdgeObject>& edges) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    engine::Log::Error("Difficulty presets not found at {0}", path.string());
    return {};
  }
  std::ostringstream text;
  text << file.rdbuf();
  return LoadText(text.str(), path.string(), edges);
}

namespace {

// Throws instead of returning a default, so the catch in LoadText refuses the record and reports
// which field was wrong.
int WholeCount(const json& value, const char* name) {
  const std::optional<int> count = engine::WholeInt(value);
  if (!count)
    throw std::invalid_argument(engine::Format("{0} is not a whole number that fits", name));
  return *count;
}

}  // namespace

std::vector<PuzzleSettingsObject> DifficultyPresetLoader::LoadText(
    std::string_view text, std::string_view source, const std::vector<EdgeObject>& edges) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
  // turns into an error line.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("presets") ||
      !root["presets"].is_array()) {
    engine::Log::Error("Difficulty presets in {0} are not a preset list", source);
    return {};
  }
  std::vector<PuzzleSettingsObject> loaded;
  std::set<std::string> ids;
  int index = 0;
  for (const json& preset : root["presets"]) {
    // Until the id is read, messages name the record by its position from 0, refused records
    // included.
    std::string name = engine::Format("#{0}", index++);
    std::string fault;
    PuzzleSettingsObject object;
    Model::PuzzleSettings& settings = object.puzzleSettings;
    try {
      settings.id = preset.at("id").get<std::string>();
      name = settings.id;
      settings.rows = WholeCount(preset.at("rows"), "rows");
      settings.columns = WholeCount(preset.at("columns"), "columns");
      // The order matters: the id is reserved only after the earlier checks pass. A record "easy"
      // with 0 rows is refused without taking the id, so a later valid "easy" still loads.
      if (settings.id.empty()) {
        fault = "it has no id";
      } else if (settings.rows < 1 || settings.columns < 1) {
        fault = engine::Format("its grid {0} x {1} has no cells", settings.columns, settings.rows);
      } else if (!ids.insert(settings.id).second) {
        fault = "the id is already taken";
      }
      // Runs even when a fault is already set; an exception here replaces that fault's text. A
      // missing edgeOptions key throws too, while an empty list is accepted.
      for (const json& option : preset.at("edgeOptions")) {
        std::string edgeName = option.get<std::string>();
        const EdgeObject* found = nullptr;
        for (const EdgeObject& edge : edges) {
          // There is no break, so the last edge preset with the name wins.
          if (edge.name == edgeName) found = &edge;
        }
        if (found == nullptr) {
          // An unknown edge only shortens the list, so a preset can load with no edge options at
          // all. The warning is held back for a record that is to be refused anyway.
          if (fault.empty()) {
            engine::Log::Warning(
                "Difficulty preset \"{0}\" leaves out the unknown edge preset \"{1}\"", name,
                edgeName);
          }
          continue;
        }
        settings.edgeOptions.push_back(found->edge);
      }
    } catch (const std::exception& e) {
      fault = engine::Format("it is not a preset record ({0})", e.what());
    }
    if (!fault.empty()) {
      engine::Log::Error("Difficulty preset \"{0}\" refused: {1}", name, fault);
      continue;
    }
    loaded.push_back(std::move(object));
  }
  return loaded;
}

std::vector<PuzzleSettingsObject> DifficultyPresetLoader::LoadShipped() {
  std::vector<EdgeObject> edges =
      EdgePresetLoader::LoadFile(Tools::AssetPath("puzzle/edge_presets.json"));
  return LoadFile(Tools::AssetPath("puzzle/difficulty_presets.json"), edges);
}

}  // namespace Veltrane::TesselonEngine::ScriptableObjects
