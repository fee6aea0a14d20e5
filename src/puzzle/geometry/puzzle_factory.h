#pragma once
// The seeded cutter: a grid and a list of edge presets in, one outline per cell out. The cut is
// a pure function of (rows, columns, presets in order, seed): saves store the preset id and the
// seed, never shapes, and continue a game by cutting again.
//
// How a cut is made:
// - Border sides are straight. Every inner side is drawn once, by whichever of its two cells
//   comes first in a seeded random order of all 4 * cells sides; that cell takes a preset
//   (drawn at random) placed on the side, the other cell takes the same curve moved into its
//   own frame and walked backwards, so knob and socket fit exactly.
// - Draws from engine::Random, in this order: the shuffle of the side list, then one preset
//   draw per inner side at its first visit. The generator's state is saved before seeding and
//   restored afterwards, so callers see it untouched.

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "puzzle/geometry/edge.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_settings.h"

namespace Veltrane::TesselonEngine::Tools {

class PuzzleFactory {
 public:
  static Model::PuzzleDataPackage ToPuzzleDataPackage(const Model::PuzzleSettingsPackage& request);
  static std::shared_ptr<Model::PuzzleData> FromPuzzleSettings(
      const Model::PuzzleSettings& settings, int seed, const std::string& puzzleId);
  // Null when rows or columns is not positive. No presets: every piece is a square. A preset
  // that cannot be cut (PuzzleTools::FindStructuralFault) is cut straight, with a warning, and
  // keeps its place in the list so the draws stay the same.
  static std::shared_ptr<Model::PuzzleData> FromEdgePresets(int rows, int columns,
                                                            std::span<const Model::Edge> edges,
                                                            int seed, const std::string& puzzleId,
                                                            const std::string& settingsId);
  // The preset placed on each side of a cell: [0] top, [1] right, [2] bottom, [3] left, its +y
  // side always facing out of the cell.
  static std::array<Model::Edge, 4> BuildEdgeRotations(const Model::Edge& edge);
  // The grid step to the neighbour behind side i.
  static engine::Vector2Int DirectionFromEdgeIndex(int i);
  // The neighbour's side that faces side i.
  static int EdgeIndexInversed(int i);
};

}  // namespace Veltrane::TesselonEngine::Tools
