#pragma once
// BoardMaskAtlas: the board's IBoardMaskAtlas on a PuzzleMaskAtlas, with the tuning table's
// resolution, tile limit, padding and blur, and the piece template's highlight values. A piece is
// configured through the PuzzlePieceRenderer on its object (the piece itself when it is one).

#include "engine/core/math.h"
#include "puzzle/board/board_mask_atlas.h"
#include "puzzle/board/puzzle_mask_atlas.h"

namespace Veltrane::TesselonEngine::Gameplay {

class BoardMaskAtlas : public IBoardMaskAtlas {
 public:
  // Copied from the piece template by whoever creates the board.
  engine::Vector4 highlightEffectStrength{30.0f, 30.0f, 30.0f, 30.0f};
  float highlightEffectSize = 2.5f;

  engine::Rect GetTextureRect(const Model::PuzzleData& data,
                              const Model::PuzzleTexture& texture) override;
  void GenerateMaskFromMesh(const Jobs::PuzzleMeshDataJob& job,
                            const Model::PuzzleData& data) override;
  void ConfigurePiece(PuzzlePiece& piece, int index, const Jobs::PuzzleMeshDataJob& job,
                      const Model::PuzzleData& data, const Model::PuzzleTexture& texture,
                      engine::Rect textureRect) override;
  void Clear() override { atlas_.Clear(); }

  PuzzleMaskAtlas& Atlas() { return atlas_; }
  const PuzzleMaskAtlas& Atlas() const { return atlas_; }

 private:
  PuzzleMaskAtlas atlas_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
