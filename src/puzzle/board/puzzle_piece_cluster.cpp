/*
 * Tracks the members of a joined group and its extreme cells, and derives world bounds from those
 * members' current positions, so the bounds follow the group as it moves.
 */
#include "puzzle/board/puzzle_piece_cluster.h"

#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

// Leaves piece->Cluster untouched, yet Contains tests that pointer and not the list, so the caller
// has to keep both in step.
void PuzzlePieceCluster::AddPuzzlePiece(PuzzlePiece* piece) {
  PuzzlePieces.push_back(piece);
  if (Top == nullptr || piece->indexY > Top->indexY) Top = piece;
  if (Bottom == nullptr || piece->indexY < Bottom->indexY) Bottom = piece;
  if (Right == nullptr || piece->indexX > Right->indexX) Right = piece;
  if (Left == nullptr || piece->indexX < Left->indexX) Left = piece;
}

bool PuzzlePieceCluster::Contains(const PuzzlePiece* piece) const {
  return piece != nullptr && piece->Cluster == this;
}

// With Left at x 2 and a half size of 0.5, x is 1.5.
engine::Vector2 PuzzlePieceCluster::Min() const {
  if (Left == nullptr || Bottom == nullptr) return {};
  const engine::Vector2 h =
      Puzzle != nullptr ? Puzzle->HalfPuzzlePieceWorldSize : engine::Vector2::Zero();
  return {Left->WorldPosition().x - h.x, Bottom->WorldPosition().y - h.y};
}

engine::Vector2 PuzzlePieceCluster::Max() const {
  if (Right == nullptr || Top == nullptr) return {};
  const engine::Vector2 h =
      Puzzle != nullptr ? Puzzle->HalfPuzzlePieceWorldSize : engine::Vector2::Zero();
  return {Right->WorldPosition().x + h.x, Top->WorldPosition().y + h.y};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
