#pragma once
// Small edge operations shared by the cutter and the preset tools, and two helpers on saves and
// ids.

#include <string>

#include "engine/core/math.h"
#include "puzzle/geometry/edge.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Tools {

class PuzzleTools {
 public:
  // The straight preset: (0, 0) to (1, 0), no handles, one segment of length 1.
  static Model::Edge FlatEdge();
  // Handles are offsets, so only positions move.
  static void Move(Model::Edge& edge, engine::Vector2 offset);
  static void Rotate(Model::Edge& edge, float angle);
  // Runs the edge the other way along the same curve: points and lengths reversed, handles
  // swapped. Applying it twice gives the edge back.
  static void ReverseOrder(Model::Edge& edge);
  // floor(100 * pieces on the board / cells); 0 for an empty grid.
  static int GetProgress(const Data::SavedGameData& savedGame, int columns, int rows);
  // "<puzzleId>-<settingsId>".
  static std::string CombineSettingsWithId(const std::string& settingsId,
                                           const std::string& puzzleId);
  // Why `edge` cannot be cut with (fewer than two points, a length list that does not match the
  // points, a zero, negative or non-finite length, a non-finite coordinate), or "" when it can.
  static std::string FindStructuralFault(const Model::Edge& edge);
};

}  // namespace Veltrane::TesselonEngine::Tools
