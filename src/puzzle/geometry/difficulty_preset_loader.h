#pragma once
// Reads the difficulty presets (assets/puzzle/difficulty_presets.json) and resolves their edge
// presets by name. Ids are stored in saves, so a shipped id never changes; the order of
// "edgeOptions" is part of every cut, so it never changes either.
//
// File: {"version": 1, "presets": [{"id": ..., "rows": n, "columns": n, "edgeOptions":
// [edge preset names, in cutting order]}, ...]}

#include <filesystem>
#include <string_view>
#include <vector>

#include "puzzle/geometry/scriptable_objects.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

class DifficultyPresetLoader {
 public:
  // A preset without an id, with a duplicate id or with a grid under 1 x 1 is refused with an
  // error line; an edge name that `edges` lacks is left out of that preset with a warning.
  static std::vector<PuzzleSettingsObject> LoadFile(const std::filesystem::path& path,
                                                    const std::vector<EdgeObject>& edges);
  static std::vector<PuzzleSettingsObject> LoadText(std::string_view json, std::string_view source,
                                                    const std::vector<EdgeObject>& edges);
  // The shipped edge and difficulty presets, found through AssetPath.
  static std::vector<PuzzleSettingsObject> LoadShipped();
};

}  // namespace Veltrane::TesselonEngine::ScriptableObjects
