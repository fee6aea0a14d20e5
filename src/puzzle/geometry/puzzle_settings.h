#pragma once
// A difficulty preset (not the board's tuning table) and a generation request.

#include <memory>
#include <string>
#include <vector>

#include "puzzle/geometry/edge.h"
#include "puzzle/geometry/puzzle_texture.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;  // the picture model, owned by the picture library
}  // namespace Veltrane::TesselonEngine::Data

namespace Veltrane::TesselonEngine::Model {

class PuzzleSettings {
 public:
  std::string id;  // stored in saves: never change a shipped one
  int rows = 2;
  int columns = 2;
  // The edge presets drawn from; their order is part of the cut.
  std::vector<Edge> edgeOptions;
};

class PuzzleSettingsPackage {
 public:
  PuzzleTexture puzzleTexture;
  PuzzleSettings puzzleSettings;
  int seed = 0;
  std::string puzzleId;
  // Not read by the cutter; the caller hands it on to the board.
  std::shared_ptr<Data::BasePictureItemViewData> picItemData;
};

}  // namespace Veltrane::TesselonEngine::Model
