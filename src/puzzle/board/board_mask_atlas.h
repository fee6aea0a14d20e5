#pragma once
// The board's hook into the mask atlas: the tiles, the piece materials and each piece's renderer
// set-up. The board owns one and calls it while building and clearing; without one (headless
// rule tests) pieces are configured with geometry only.

#include "engine/core/math.h"
#include "puzzle/geometry/puzzle_data.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePiece;

class IBoardMaskAtlas {
 public:
  virtual ~IBoardMaskAtlas() = default;
  // The part of the picture the grid uses, normalised (x, y, width, height).
  virtual engine::Rect GetTextureRect(const Model::PuzzleData& data,
                                      const Model::PuzzleTexture& texture) = 0;
  // Renders the tiles and makes one piece material per tile from the completed job.
  virtual void GenerateMaskFromMesh(const Jobs::PuzzleMeshDataJob& job,
                                    const Model::PuzzleData& data) = 0;
  // Material, texture and mask rectangles and pivot of the piece of polygon `index`.
  virtual void ConfigurePiece(PuzzlePiece& piece, int index, const Jobs::PuzzleMeshDataJob& job,
                              const Model::PuzzleData& data, const Model::PuzzleTexture& texture,
                              engine::Rect textureRect) = 0;
  // Destroys every tile, then every piece material.
  virtual void Clear() = 0;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
