#pragma once
// The records of the two save files: the app save (SavedAppData) and one per-puzzle save
// (SavedGameData) per picture. Their JSON keys, key order and reading rules are a file format:
// players' saves depend on them, so they never change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Gameplay {

// Stored in per-puzzle saves as integers.
enum class PuzzlePieceState : int32_t { None = 0, Overlay = 1, Board = 2 };
enum class PuzzlePieceDirection : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

}  // namespace Veltrane::TesselonEngine::Gameplay

namespace Veltrane::TesselonEngine::Data {

// Lets played and unlocked records share one list type.
struct BaseSavedData {
  virtual ~BaseSavedData() = default;
  bool operator==(const BaseSavedData&) const = default;
};

struct PlayedPuzzleData : BaseSavedData {
  std::string PuzzleId;
  std::string SettingsId;
  int32_t PlacedCount = 0;
  std::string PictureURL;
  int32_t TotalCount = 0;
  std::string PictureType;
  int32_t CategoryId = 0;
  std::string PictureSource;

  bool IsFinished() const { return PlacedCount == TotalCount; }
  bool operator==(const PlayedPuzzleData&) const = default;
};

struct UnlockedCategoryData : BaseSavedData {
  int32_t CategoryId = 0;
  std::string PictureURL;
  int32_t Count = 0;
  int32_t Diamond = 0;
  std::string Name;
  bool operator==(const UnlockedCategoryData&) const = default;
};

struct SavedAppData {
  int32_t Diamand = 0;
  // Shared, because screens may still hold a record after the list changes.
  std::vector<std::shared_ptr<PlayedPuzzleData>> PlayedPuzzleDatas;
  std::vector<std::shared_ptr<UnlockedCategoryData>> UnlockedCategoryDatas;
};

struct PuzzlePieceSaveData {
  engine::Vector2 position;
  engine::Vector2Int boardLocation;
  Gameplay::PuzzlePieceState state = Gameplay::PuzzlePieceState::None;
  Gameplay::PuzzlePieceDirection direction = Gameplay::PuzzlePieceDirection::Up;
  // Index into the board's cluster list, -1 for a piece in no cluster. A save without the key
  // reads as 0 like every other missing number, so the default is 0 as well.
  int32_t clusterId = 0;

  bool operator==(const PuzzlePieceSaveData&) const = default;
};

struct SavedGameData {
  std::string puzzleId;
  std::string settingsId;
  int64_t saveTime = 0;
  std::string pictureURL;
  int32_t autoSnapCount = 0;
  int32_t lastPuzzleProgress = 0;
  int32_t hintUseCount = 0;  // always written as 0; nothing reads it
  std::vector<PuzzlePieceSaveData> data;

  bool operator==(const SavedGameData&) const = default;
};

}  // namespace Veltrane::TesselonEngine::Data
