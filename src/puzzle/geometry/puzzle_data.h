#pragma once
// A cut puzzle and the result of a generation request.

#include <memory>
#include <string>
#include <vector>

#include "puzzle/geometry/polygon.h"
#include "puzzle/geometry/puzzle_texture.h"

namespace Veltrane::TesselonEngine::Model {

class PuzzleData {
 public:
  std::vector<Polygon> polygons;  // row-major from the bottom row: index = row * columns + column
  int rows = 0;
  int columns = 0;
  std::string puzzleId;    // the picture id
  std::string settingsId;  // the difficulty preset it was cut from
  std::string pictureURL;  // left empty by the cutter; the caller fills it

  bool operator==(const PuzzleData&) const = default;
};

class PuzzleDataPackage {
 public:
  PuzzleTexture puzzleTexture;
  std::shared_ptr<PuzzleData> puzzleData;  // null when the grid was empty
};

}  // namespace Veltrane::TesselonEngine::Model
