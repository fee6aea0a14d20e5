#pragma once
// The app save: the star balance, the played puzzles (the one saved longest ago first) and the
// unlocked collections, in <data folder>/AppData/AppData. Static, main thread only. Loaded on the
// first call and kept for the app's lifetime; every change rewrites the whole file atomically.
//
// The two live lists are the working copy; a save copies them into the record before writing.
// Records are shared: a screen holding a played record keeps a valid one (and sees later updates
// of its placed count) whatever the lists do afterwards.
//
// A file that exists but cannot be read or parsed counts as an empty app save, like a missing one;
// it is logged and, before the next write replaces it, moved aside to "AppData.unreadable", so
// that a damaged save's balance and unlocks can still be recovered by hand.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/wire_records.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Services {

class SaveAppService {
 public:
  using PlayedList = std::vector<std::shared_ptr<Data::PlayedPuzzleData>>;
  using UnlockedList = std::vector<std::shared_ptr<Data::UnlockedCategoryData>>;
  using SavedList = std::vector<std::shared_ptr<Data::BaseSavedData>>;

  static constexpr const char* kUnreadableSuffix = ".unreadable";

  // (Re)reads the file; whatever was in memory is replaced.
  static void LoadSavedGameData();
  // Loads only when nothing is loaded yet (for callers that must not reload over changes).
  static void EnsureLoaded();
  static bool IsLoaded();
  static void SaveAppData();

  static int32_t GetDiamand();
  // balance += addCount (negative to spend), saturating at the int32 limits; then writes.
  static void AddDiamand(int32_t addCount);
  static void SetDiamand(int32_t addCount);

  // The first played record, oldest first, with that picture id; null when there is none.
  static std::shared_ptr<Data::PlayedPuzzleData> GetPlayedGameByID(std::string_view pictureId);
  static bool IsPlayed(std::string_view pictureId);
  static bool IsFinish(std::string_view pictureId);
  static const PlayedList& GetPlayedGameDataList();
  // The library's finished and unfinished pictures (My Puzzles, the continue card): records that
  // name no picture, as the built-in catalogue's games on a shared data folder do, are left out.
  static SavedList GetFinishedGameDataList();
  static SavedList GetProgressGameDataList();
  static SavedList GetUnlockCollectionsDataList();
  static bool IsUnlockCollection(int32_t categoryId);
  static bool IsCategoryUnlocked(int32_t categoryId) { return IsUnlockCollection(categoryId); }

  // One record per picture and piece count: a matching record gets the new placed count and
  // moves to the end of the list; otherwise a new one is appended. Writes the file.
  static void AddPlayedGame(std::string pictureType, int32_t categoryId, std::string pictureSource,
                            std::string puzzleId, std::string settingsId, std::string picURL,
                            int32_t placedCount, int32_t totalCount);
  // Looks only at the picture's oldest record: removed when settingsId is empty or matches.
  // Writes the file in every case.
  static void DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId);

  // Appends the collection's record unless one with its category id exists (then no write).
  static void AddUnlockCategory(const Data::UnlockedCategoryData& record);
  // The same from a collection's open data, read through its getters.
  template <class Detail>
  requires requires(const Detail& d) {
    { d.CategoryID } -> std::convertible_to<int32_t>;
    { d.GetPictureURL() } -> std::convertible_to<std::string>;
    { d.GetImageCount() } -> std::convertible_to<int32_t>;
    { d.GetDiamandCount() } -> std::convertible_to<int32_t>;
    { d.GetName() } -> std::convertible_to<std::string>;
  }
  static void AddUnlockCategory(const Detail& detailData) {
    Data::UnlockedCategoryData record;
    record.CategoryId = detailData.CategoryID;
    record.PictureURL = detailData.GetPictureURL();
    record.Count = detailData.GetImageCount();
    record.Diamond = detailData.GetDiamandCount();
    record.Name = detailData.GetName();
    AddUnlockCategory(record);
  }

  static bool HaveSaveFile(std::string_view fileName);
  // A fresh in-memory app save: balance 0, no records. The file is untouched.
  static void NewSavedGameData();
  // Deletes the file when present; memory is unchanged.
  static void DeleteSavedGameData();
  static void CheckFolder();

  // A record is finished when all of its pieces are placed; a record without pieces never is.
  static bool IsFinished(const Data::PlayedPuzzleData& record);
  // Placed / total × 100 in single precision, truncated; 0 for a record without pieces.
  static int32_t GetProgressPercent(const Data::PlayedPuzzleData& record);

  static std::filesystem::path AppDataFolder();
  static std::filesystem::path AppDataFilePath();

  // Forgets everything in memory, as at process start.
  static void ResetForTests();
};

// The category wire record that the My Puzzles list shows for an unlocked collection.
Tesselon::Scripts::Net::Data::CategoryItemData GetCategoryItem(
    const Data::UnlockedCategoryData& unlockData);

}  // namespace Veltrane::TesselonEngine::Services
