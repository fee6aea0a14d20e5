#pragma once
// The authored puzzle assets: one difficulty preset, one edge preset, one stored cut. They are
// loaded from assets/puzzle (edge_preset_loader.h, difficulty_preset_loader.h).

#include <memory>
#include <string>

#include "puzzle/geometry/edge.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_settings.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

class PuzzleSettingsObject {
 public:
  Model::PuzzleSettings puzzleSettings;
  const Model::PuzzleSettings& PuzzleSettings() const { return puzzleSettings; }
};

class EdgeObject {
 public:
  std::string name;  // how difficulty presets refer to it
  Model::Edge edge;
};

class SerializedPuzzleDataObject {
 public:
  std::shared_ptr<Model::PuzzleData> puzzleData;
};

}  // namespace Veltrane::TesselonEngine::ScriptableObjects
