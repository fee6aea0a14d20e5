/*
 * Keeps a puzzle's progress in three places: its file, a cache keyed by picture id, and the played
 * record in the app save. SaveGame turns a board snapshot into a record, caches it, writes the
 * file and then reports to SaveAppService. Loading asks the cache first and falls back to
 * ReadSave, which decodes the file and forces its numbers into range. Files that ReadSave finds
 * damaged are remembered by path, and SaveGame moves such a file aside before writing in its
 * place.
 */
#include "services/save_game_service.h"

#include <algorithm>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "services/game_data.h"
#include "services/records/save_record_codec.h"
#include "services/save_app_service.h"
#include "services/save_game_service_files.h"

namespace Veltrane::TesselonEngine::Services {
namespace fs = std::filesystem;
using Data::SavedGameData;
using Gameplay::PuzzlePieceState;
using GameData = Tools::Settings::GameData;

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

constexpr std::string_view kUnreadableSuffix = ".unreadable";

// Saves found damaged since they were last written: each is kept aside before it is overwritten.
std::set<fs::path>& DamagedFiles() {
  // Paths from the folder listing and from SaveFilePath both start at SaveFolder(), so a mark set
  // while listing is found again when the same file is saved.
  static std::set<fs::path> damaged;
  return damaged;
}

// The record in the file at path, or null (with a warning for a damaged file).
SaveGameService::SavedGamePtr ReadSave(const fs::path& path) {
  const engine::TextReadResult read = engine::ReadTextFile(path);
  if (read.status == engine::ReadStatus::Unreadable) DamagedFiles().insert(path);
  // A missing or blank file gives null without a mark, so a later save writes straight to that
  // path.
  if (!read.Ok() || IsBlank(read.text)) return nullptr;
  auto decoded = Data::DecodeSaveRecord<SavedGameData>(read.text);
  if (!decoded.ok()) {
    engine::Log::Warning("Skipped the unreadable puzzle save {0}: {1}", path.string(),
                         decoded.error);
    DamagedFiles().insert(path);
    return nullptr;
  }
  // Refers into decoded, so the clamped values are the ones moved into the shared record below. A
  // progress of 250 becomes 100, and -3 becomes 0.
  SavedGameData& save = *decoded.record;
  // A damaged or hand-edited file may hold anything; callers do arithmetic on these.
  save.lastPuzzleProgress = std::clamp(save.lastPuzzleProgress, 0, 100);
  save.saveTime = std::max<int64_t>(save.saveTime, 0);
  save.autoSnapCount = std::max(save.autoSnapCount, 0);
  save.hintUseCount = std::max(save.hintUseCount, 0);
  return std::make_shared<SavedGameData>(std::move(save));
}

// False when a damaged file is still in the way of the write.
bool KeepDamagedFile(const fs::path& path) {
  auto& damaged = DamagedFiles();
  const auto it = damaged.find(path);
  if (it == damaged.end()) return true;
  std::error_code ec;
  // With the file gone there is nothing to keep, and the mark would only send later saves through
  // this check again.
  if (!fs::exists(fs::symlink_status(path, ec))) {
    damaged.erase(it);
    return true;
  }
  const std::optional<fs::path> kept = KeepAside(path, kUnreadableSuffix);
  if (!kept) {
    engine::Log::Error(
        "SaveGame: the unreadable puzzle save {0} could not be kept aside; not "
        "overwriting it",
        path.string());
    return false;
  }
  engine::Log::Error("SaveGame: kept the unreadable puzzle save as {0}", kept->string());
  // Erased only after the move succeeded; on the failure path above the mark stays and the next
  // save tries again.
  damaged.erase(it);
  return true;
}

}  // namespace

// std::less<> lets find take a string_view without building a std::string.
std::map<std::string, SaveGameService::SavedGamePtr, std::less<>>& SaveGameService::Cache() {
  static std::map<std::string, SavedGamePtr, std::less<>> savedGameDataDictionary;
  return savedGameDataDictionary;
}

fs::path SaveGameService::SaveFolder() {
  return engine::DataFolder::Root() / GameData::SaveFolderPath;
}

// Ids go through SaveGameFileName because they may hold slashes or be "..", which would otherwise
// change the folder.
fs::path SaveGameService::SaveFilePath(std::string_view id) {
  return SaveFolder() / SaveGameFileName(id);
}

void SaveGameService::CheckFolder() {
  const fs::path folder = SaveFolder();
  if (!engine::FolderExists(folder)) engine::CreateFolders(folder);
}

// Reads the disk on each call and bypasses the cache, so the records returned are new objects. As
// a side effect, damaged files get marked for keeping aside.
std::vector<SaveGameService::SavedGamePtr> SaveGameService::GetAllSavedGames() {
  CheckFolder();
  const fs::path folder = SaveFolder();
  std::vector<SavedGamePtr> saves;
  for (const engine::FolderEntry& entry : engine::ListFolder(folder)) {
    if (entry.isFolder || entry.name.empty()) continue;
    // Never data: an unfinished write's temporary, or a damaged save kept aside.
    if (engine::IsAtomicTemporaryName(entry.name) ||
        IsKeptAsideName(entry.name, kUnreadableSuffix)) {
      continue;
    }
    if (SavedGamePtr save = ReadSave(folder / entry.name)) saves.push_back(std::move(save));
  }
  return saves;
}

// Does not clear the cache first: entries without a readable file stay.
void SaveGameService::Init() {
  CheckFolder();
  engine::RemoveStaleTemporaries(SaveFolder());
  auto& cache = Cache();
  for (SavedGamePtr& save : GetAllSavedGames()) {
    // The key comes from the record's content, not from the file name. It is copied because the
    // record keeps its own puzzleId.
    std::string id = save->puzzleId;
    cache.insert_or_assign(std::move(id), std::move(save));
  }
}

// With 10 locked pieces and 5 loose ones in clusters the result is 10 + (5 + 1) / 2 = 13. A locked
// piece counts once, whether or not it has a cluster.
int32_t SaveGameService::CountPlacedPieces(const BoardSaveSnapshot& puzzle) {
  int32_t locked = 0;
  int32_t looseInClusters = 0;
  for (const BoardSavePiece& piece : puzzle.PuzzlePieces) {
    if (piece.State == PuzzlePieceState::Board) {
      ++locked;
    } else if (piece.State == PuzzlePieceState::Overlay && piece.ClusterIndex >= 0) {
      ++looseInClusters;
    }
  }
  // Loose pieces in clusters count half, rounded up; loose single pieces count nothing.
  return locked + (looseInClusters + 1) / 2;
}

SavedGameData SaveGameService::BuildSavedGameData(const BoardSaveSnapshot& puzzle,
                                                  int32_t puzzleProgress) {
  SavedGameData record;
  record.puzzleId = puzzle.puzzleId;
  record.settingsId = puzzle.settingsId;
  record.pictureURL = puzzle.pictureURL;
  // saveTime holds the total play time in milliseconds, not a clock time.
  record.saveTime = puzzle.totalGameTimeMilliseconds;
  record.autoSnapCount = puzzle.curUsedAutoSnapCount;
  record.lastPuzzleProgress = puzzleProgress;
  record.hintUseCount = 0;
  for (const BoardSavePiece& piece : puzzle.PuzzlePieces) {
    // Skipping makes data shorter than PuzzlePieces, so an entry's index does not identify its
    // piece.
    if (piece.State == PuzzlePieceState::None) continue;  // still in the tray
    Data::PuzzlePieceSaveData saved;
    saved.position = piece.LocalPosition;
    saved.boardLocation = piece.Location;
    saved.state = piece.State;
    saved.direction = piece.Direction;
    // Any negative index is stored as -1, the one value the format uses for no cluster.
    saved.clusterId = piece.ClusterIndex < 0 ? -1 : piece.ClusterIndex;
    record.data.push_back(saved);
  }
  return record;
}

void SaveGameService::SaveGame(const BoardSaveSnapshot& puzzle, int32_t puzzleProgress) {
  auto record = std::make_shared<SavedGameData>(BuildSavedGameData(puzzle, puzzleProgress));
  const int32_t placed = CountPlacedPieces(puzzle);
  // Cached before the write, so LoadSavedGameData returns the new state even when the disk fails.
  Cache().insert_or_assign(puzzle.puzzleId, record);

  CheckFolder();
  const fs::path path = SaveFilePath(puzzle.puzzleId);
  // The move aside must come before the write, which would replace the damaged file. If it fails,
  // a made-up failed result skips the write and takes the same error path as a real one.
  const engine::WriteResult written =
      KeepDamagedFile(path)
          ? engine::WriteTextFileAtomicResult(path, Data::EncodeSaveRecord(*record))
          : engine::WriteResult{false, 0, "the unreadable save could not be kept aside"};
  if (written.ok) {
    engine::Log::Info("Saved puzzle progress " + puzzle.puzzleId + " to " + path.string());
  } else {
    // The game goes on with the in-memory state; the played record is updated all the same.
    engine::Log::Error("SaveGame WriteAllText failed: {0}\nPath:{1}", written.reason,
                       path.string());
  }

  const BoardSavePicture& picture = puzzle.curPictureItemViewData;
  // This writes the app save too. The total also selects the played record: a 10 × 10 board
  // updates the one with 100 pieces.
  SaveAppService::AddPlayedGame(picture.PictureType, picture.CategoryID, picture.PictureSource,
                                puzzle.puzzleId, puzzle.settingsId, puzzle.pictureURL, placed,
                                puzzle.rows * puzzle.columns);
}

// Callers share the cached object, so an edit through the pointer shows up in later loads. A null
// result is not cached, and the file is tried again next time.
SaveGameService::SavedGamePtr SaveGameService::LoadSavedGameData(std::string_view id) {
  auto& cache = Cache();
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  SavedGamePtr save = ReadSave(SaveFilePath(id));
  if (save) cache.insert_or_assign(std::string(id), save);
  return save;
}

// A picture has one save file whatever its settings, so the settings id plays no part.
SaveGameService::SavedGamePtr SaveGameService::LoadSavedGameData(std::string_view puzzleId,
                                                                 std::string_view /*settingsId*/) {
  return LoadSavedGameData(puzzleId);
}

// Tests presence only: a damaged or blank file gives true here, while loading it gives null.
bool SaveGameService::HaveSaveFile(std::string_view id) {
  return engine::FolderExists(SaveFolder()) && engine::FileExists(SaveFilePath(id));
}

// settingsId limits just the removal of the played record; the file and the cached save go in any
// case.
void SaveGameService::DeleteSavedGameData(std::string_view puzzleId, std::string_view settingsId) {
  const fs::path path = SaveFilePath(puzzleId);
  if (engine::FileExists(path)) engine::DeleteFile(path);
  // A file written here later is a new one and must not be taken for the damaged one.
  DamagedFiles().erase(path);
  auto& cache = Cache();
  if (auto it = cache.find(puzzleId); it != cache.end()) cache.erase(it);
  SaveAppService::DeletePlayedGameData(puzzleId, settingsId);
}

void SaveGameService::ResetForTests() {
  Cache().clear();
  DamagedFiles().clear();
}

}  // namespace Veltrane::TesselonEngine::Services
