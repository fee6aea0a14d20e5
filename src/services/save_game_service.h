#pragma once
// The per-puzzle saves: one file per picture in <data folder>/SavedGames, named by the picture id
// (see SaveGameFileName), holding the layout of the pieces that have left the tray. Static, main
// thread only. Every file is read into the cache at start-up (Init); each save rewrites one file
// atomically and then updates the picture's played record in the app save.
//
// Cached records are shared: a screen that holds one keeps a valid record after the cache drops
// or replaces it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "services/records/board_save_snapshot.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Services {

class SaveGameService {
 public:
  using SavedGamePtr = std::shared_ptr<Data::SavedGameData>;

  // Fills the cache from every readable file of the save folder; a later file with the same
  // puzzle id replaces an earlier one.
  static void Init();
  // Every readable per-puzzle save on disk, in listing (name) order; empty and damaged files are
  // skipped.
  static std::vector<SavedGamePtr> GetAllSavedGames();

  // Writes the board's save, caches it, and records the played puzzle in the app save (placed =
  // locked pieces + half the loose pieces in clusters, rounded up; total = rows × columns).
  static void SaveGame(const BoardSaveSnapshot& puzzle, int32_t puzzleProgress);
  // The record SaveGame writes, without touching disk or cache.
  static Data::SavedGameData BuildSavedGameData(const BoardSaveSnapshot& puzzle,
                                                int32_t puzzleProgress);
  static int32_t CountPlacedPieces(const BoardSaveSnapshot& puzzle);

  // The cached save, else the file read and cached under id; null when missing or unreadable.
  static SavedGamePtr LoadSavedGameData(std::string_view id);
  static SavedGamePtr LoadSavedGameData(std::string_view puzzleId, std::string_view settingsId);
  static bool HaveSaveFile(std::string_view id);
  // Deletes the file and the cache entry, then the played record (SaveAppService).
  static void DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId);
  static void CheckFolder();

  static std::filesystem::path SaveFolder();
  static std::filesystem::path SaveFilePath(std::string_view id);

  static void ResetForTests();

 private:
  static std::map<std::string, SavedGamePtr, std::less<>>& Cache();
};

}  // namespace Veltrane::TesselonEngine::Services
