#pragma once
// PuzzlePieceCluster: pieces that were joined and move as one. Created by the board (a join, or
// the restore of a save); its index in the board's Clusters list is what a save stores. It lives
// until its pieces lock, until it is merged into another cluster, or until the board is cleared.

#include <vector>

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Gameplay {

class Puzzle;
class PuzzlePiece;

class PuzzlePieceCluster {
 public:
  explicit PuzzlePieceCluster(Gameplay::Puzzle* board) : Puzzle(board) {}

  Gameplay::Puzzle* Puzzle;
  std::vector<PuzzlePiece*> PuzzlePieces;  // joining order
  // Highest row, lowest row, highest column, lowest column; the earlier member keeps a tie.
  PuzzlePiece* Top = nullptr;
  PuzzlePiece* Bottom = nullptr;
  PuzzlePiece* Right = nullptr;
  PuzzlePiece* Left = nullptr;

  void AddPuzzlePiece(PuzzlePiece* piece);
  bool Contains(const PuzzlePiece* piece) const;
  // World corners of the cells the extreme members stand for.
  engine::Vector2 Min() const;
  engine::Vector2 Max() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
