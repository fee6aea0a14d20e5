#pragma once
// The board as a save reads it, beside the records the save is built into.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Services {

// What a save reads of the board: its pieces in piece-list order, its puzzle data, clock and
// auto-snap count, and the picture model's type, category and source. The board fills it in
// (BoardSaveSnapshot is the hook between the board and this service).
struct BoardSavePiece {
  Gameplay::PuzzlePieceState State = Gameplay::PuzzlePieceState::None;
  Gameplay::PuzzlePieceDirection Direction = Gameplay::PuzzlePieceDirection::Up;
  engine::Vector2 LocalPosition;  // under its parent on the board
  engine::Vector2Int Location;    // its outline's cell: column, row
  int32_t ClusterIndex = -1;      // index in the board's cluster list, -1 in no cluster
};

struct BoardSavePicture {
  std::string PictureType;
  int32_t CategoryID = 0;
  std::string PictureSource;
};

struct BoardSaveSnapshot {
  std::string puzzleId;
  std::string settingsId;
  std::string pictureURL;
  int32_t rows = 0;
  int32_t columns = 0;
  int64_t totalGameTimeMilliseconds = 0;
  int32_t curUsedAutoSnapCount = 0;
  std::vector<BoardSavePiece> PuzzlePieces;
  BoardSavePicture curPictureItemViewData;
};

}  // namespace Veltrane::TesselonEngine::Services
