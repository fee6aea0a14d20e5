/*
 * Keeps the app save in one static state object and writes it back to its file after changes.
 * Accessors reach the state through Loaded(), which reads the file on first use; mutators edit the
 * balance or the live lists and then call SaveAppData, which copies the lists into the record,
 * encodes it and writes it. When a read or decode fails, the state becomes an empty save with a
 * flag set, and the next write has to move the old file aside first.
 */
#include "services/save_app_service.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

#include "content/category_picture_local_data.h"
#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "services/game_data.h"
#include "services/records/save_record_codec.h"
#include "services/save_game_service_files.h"

namespace Veltrane::TesselonEngine::Services {
namespace fs = std::filesystem;
using Data::PlayedPuzzleData;
using Data::SavedAppData;
using Data::UnlockedCategoryData;
using GameData = Tools::Settings::GameData;

namespace {

// The lists inside savedAppData match the live ones only right after a load, a reset or a save, so
// read the lists here and take just the balance from the record.
struct AppSaveState {
  std::optional<SavedAppData> savedAppData;  // absent until the first load
  SaveAppService::PlayedList playedPuzzleDatas;
  SaveAppService::UnlockedList unlockedCategoryDatas;
  // The file on disk could not be read: keep it aside before it is overwritten.
  bool fileUnreadable = false;
};

// Does not load, so the loading code itself can use it without calling itself again; savedAppData
// may still be absent here.
AppSaveState& State() {
  static AppSaveState state;
  return state;
}

// Callers may dereference savedAppData unchecked: a load ends either with the decoded record or in
// NewSavedGameData, and both set it.
AppSaveState& Loaded() {
  SaveAppService::EnsureLoaded();
  return State();
}

// The built-in catalogue shares the data folder and records its games here as well, without a
// picture; the library could neither show nor open such a record.
bool IsLibraryPicture(const PlayedPuzzleData& record) {
  return !record.PictureURL.empty() ||
         Data::CategoryPictureLocalData::HasPreSetPic(record.PuzzleId);
}

// Also true for empty text. A blank file therefore starts an empty save without an error or the
// unreadable flag, and the next write simply replaces it.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// symlink_status does not follow links, so a link whose target is gone still counts as occupying
// the name.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Moves an unreadable file out of the way of the next write. False when it is still in the way.
bool KeepUnreadableFile(AppSaveState& s, const fs::path& path) {
  if (!s.fileUnreadable) return true;
  if (!Exists(path)) {
    s.fileUnreadable = false;
    return true;
  }
  // The name returned can carry a number when earlier copies exist, which is why the log below
  // prints kept and not the plain suffixed name.
  const std::optional<fs::path> kept = KeepAside(path, SaveAppService::kUnreadableSuffix);
  if (!kept) {
    fs::path wanted = path;
    wanted += SaveAppService::kUnreadableSuffix;
    engine::Log::Error(
        "SaveAppData: the unreadable app save {0} could not be kept as {1}; not "
        "overwriting it",
        path.string(), wanted.string());
    // The flag stays set, so the next save tries the move again.
    return false;
  }
  engine::Log::Error("SaveAppData: kept the unreadable app save as {0}", kept->string());
  s.fileUnreadable = false;
  return true;
}

// A damaged or hand-edited file may hold anything; callers do arithmetic on these.
void ClampToMeaning(SavedAppData& data) {
  for (const auto& played : data.PlayedPuzzleDatas) {
    if (played == nullptr) continue;
    // The total must be raised to 0 first: std::clamp is undefined when its upper bound is below
    // its lower one. A record with 130 placed of 100 becomes 100 of 100; one with 12 of -5 becomes
    // 0 of 0.
    played->TotalCount = std::max(played->TotalCount, 0);
    played->PlacedCount = std::clamp(played->PlacedCount, 0, played->TotalCount);
  }
}

// Adds in 64 bits because int32 overflow is undefined: 2147483640 + 100 gives 2147483740, which is
// cut to 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

fs::path SaveAppService::AppDataFolder() {
  return engine::DataFolder::Root() / GameData::AppDataFolderPath;
}

fs::path SaveAppService::AppDataFilePath() {
  return AppDataFolder() / GameData::AppDataFileName;
}

void SaveAppService::LoadSavedGameData() {
  AppSaveState& s = State();
  const fs::path path = AppDataFilePath();
  // A reload judges the file afresh, so an earlier verdict must not survive it.
  s.fileUnreadable = false;
  if (engine::FolderExists(AppDataFolder())) engine::RemoveStaleTemporaries(AppDataFolder());
  const engine::TextReadResult read = engine::ReadTextFile(path);
  std::string problem;
  // A missing or blank file leaves problem empty and ends in an empty save without the flag; a
  // failed read or decode fills it.
  if (read.status == engine::ReadStatus::Unreadable) {
    problem = read.error;
  } else if (read.Ok() && !IsBlank(read.text)) {
    auto decoded = Data::DecodeSaveRecord<SavedAppData>(read.text);
    if (decoded.ok()) {
      ClampToMeaning(*decoded.record);
      s.savedAppData = std::move(*decoded.record);
      // Copies the vectors but not the records: both lists point to the same objects until one of
      // them is changed.
      s.playedPuzzleDatas = s.savedAppData->PlayedPuzzleDatas;
      s.unlockedCategoryDatas = s.savedAppData->UnlockedCategoryDatas;
      return;
    }
    problem = decoded.error;
  }
  if (!problem.empty()) {
    s.fileUnreadable = true;
    engine::Log::Error(
        "LoadSavedGameData: the app save {0} cannot be read ({1}); starting from "
        "an empty app save",
        path.string(), problem);
  }
  // Leaves fileUnreadable alone, so the flag set above lasts until the next write.
  NewSavedGameData();
}

void SaveAppService::EnsureLoaded() {
  if (!State().savedAppData) LoadSavedGameData();
}

// Asks State() and not Loaded(), so the question itself never triggers a load.
bool SaveAppService::IsLoaded() {
  return State().savedAppData.has_value();
}

// Leaves savedAppData present, so EnsureLoaded will not read the file over this fresh state.
void SaveAppService::NewSavedGameData() {
  AppSaveState& s = State();
  s.savedAppData = SavedAppData{};
  s.playedPuzzleDatas.clear();
  s.unlockedCategoryDatas.clear();
}

void SaveAppService::SaveAppData() {
  AppSaveState& s = Loaded();
  CheckFolder();
  const fs::path path = AppDataFilePath();
  // On failure the changes stay in memory only, and the file on disk is left as it was.
  if (!KeepUnreadableFile(s, path)) return;
  // Without these copies the encoder would write the lists as of the last load or save, losing
  // records added or removed since.
  s.savedAppData->PlayedPuzzleDatas = s.playedPuzzleDatas;
  s.savedAppData->UnlockedCategoryDatas = s.unlockedCategoryDatas;
  const engine::WriteResult written =
      engine::WriteTextFileAtomicResult(path, Data::EncodeSaveRecord(*s.savedAppData));
  if (written.ok) {
    engine::Log::Info("Saved puzzle AppData to " + path.string());
  } else {
    // Memory stays valid; the next save writes it all again.
    engine::Log::Error("SaveAppData WriteAllText failed: {0}\nPath:{1}", written.reason,
                       path.string());
  }
}

int32_t SaveAppService::GetDiamand() {
  return Loaded().savedAppData->Diamand;
}

// Zero is no lower limit: a balance of 50 with addCount -80 becomes -30 and is written so.
// Checking that the player can pay is up to the caller.
void SaveAppService::AddDiamand(int32_t addCount) {
  AppSaveState& s = Loaded();
  s.savedAppData->Diamand = SaturatingAdd(s.savedAppData->Diamand, addCount);
  SaveAppData();
}

// Replaces the balance; despite its name, addCount is not added.
void SaveAppService::SetDiamand(int32_t addCount) {
  Loaded().savedAppData->Diamand = addCount;
  SaveAppData();
}

// A picture can have several records with different piece counts. With A/100 before A/400 this
// finds A/100; once A/100 is saved again it moves to the end and A/400 is found. IsFinish judges
// by this one record.
std::shared_ptr<PlayedPuzzleData> SaveAppService::GetPlayedGameByID(std::string_view pictureId) {
  for (const auto& record : Loaded().playedPuzzleDatas) {
    if (record && record->PuzzleId == pictureId) return record;
  }
  return nullptr;
}

bool SaveAppService::IsPlayed(std::string_view pictureId) {
  return GetPlayedGameByID(pictureId) != nullptr;
}

bool SaveAppService::IsFinish(std::string_view pictureId) {
  const auto record = GetPlayedGameByID(pictureId);
  return record && IsFinished(*record);
}

// This is the live list itself: adding or deleting a played game can invalidate iterators into it.
// Unlike the filtered lists below, it includes records without a picture.
const SaveAppService::PlayedList& SaveAppService::GetPlayedGameDataList() {
  return Loaded().playedPuzzleDatas;
}

SaveAppService::SavedList SaveAppService::GetFinishedGameDataList() {
  SavedList list;
  for (const auto& record : Loaded().playedPuzzleDatas) {
    if (record && IsFinished(*record) && IsLibraryPicture(*record)) list.push_back(record);
  }
  return list;
}

// A record with a total of 0 lands here, since IsFinished rejects it.
SaveAppService::SavedList SaveAppService::GetProgressGameDataList() {
  SavedList list;
  for (const auto& record : Loaded().playedPuzzleDatas) {
    if (record && !IsFinished(*record) && IsLibraryPicture(*record)) list.push_back(record);
  }
  return list;
}

SaveAppService::SavedList SaveAppService::GetUnlockCollectionsDataList() {
  const auto& unlocked = Loaded().unlockedCategoryDatas;
  return SavedList(unlocked.begin(), unlocked.end());
}

bool SaveAppService::IsUnlockCollection(int32_t categoryId) {
  const auto& unlocked = Loaded().unlockedCategoryDatas;
  return std::any_of(unlocked.begin(), unlocked.end(),
                     [&](const auto& r) { return r && r->CategoryId == categoryId; });
}

// On a match just the placed count changes; the other arguments are dropped and the record keeps
// its first settings id, URL and source. Saving A with 100 pieces at 40 and later at 55 leaves one
// record at 55, while A with 400 pieces gets a second.
void SaveAppService::AddPlayedGame(std::string pictureType, int32_t categoryId,
                                   std::string pictureSource, std::string puzzleId,
                                   std::string settingsId, std::string picURL, int32_t placedCount,
                                   int32_t totalCount) {
  PlayedList& played = Loaded().playedPuzzleDatas;
  const auto match = std::find_if(played.begin(), played.end(), [&](const auto& r) {
    return r && r->PuzzleId == puzzleId && r->TotalCount == totalCount;
  });
  if (match != played.end()) {
    // Holds its own reference, because erase drops the list's one and invalidates match.
    std::shared_ptr<PlayedPuzzleData> record = *match;
    record->PlacedCount = placedCount;
    played.erase(match);
    played.push_back(std::move(record));
  } else {
    auto record = std::make_shared<PlayedPuzzleData>();
    record->PuzzleId = std::move(puzzleId);
    record->SettingsId = std::move(settingsId);
    record->PlacedCount = placedCount;
    record->PictureURL = std::move(picURL);
    record->TotalCount = totalCount;
    record->PictureType = std::move(pictureType);
    record->CategoryId = categoryId;
    record->PictureSource = std::move(pictureSource);
    played.push_back(std::move(record));
  }
  SaveAppData();
}

void SaveAppService::DeletePlayedGameData(std::string_view puzzleId, std::string_view settingsId) {
  PlayedList& played = Loaded().playedPuzzleDatas;
  const auto first = std::find_if(played.begin(), played.end(),
                                  [&](const auto& r) { return r && r->PuzzleId == puzzleId; });
  if (first != played.end() && (settingsId.empty() || (*first)->SettingsId == settingsId)) {
    played.erase(first);
  }
  SaveAppData();
}

void SaveAppService::AddUnlockCategory(const UnlockedCategoryData& record) {
  if (IsUnlockCollection(record.CategoryId)) return;
  Loaded().unlockedCategoryDatas.push_back(std::make_shared<UnlockedCategoryData>(record));
  SaveAppData();
}

// Joining a name such as "../x" or "/x" to the folder would lead out of it, hence the check before
// any path is built.
bool SaveAppService::HaveSaveFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return false;
  const fs::path folder = AppDataFolder();
  return engine::FolderExists(folder) && engine::FileExists(folder / std::string(fileName));
}

// The next SaveAppData writes the remembered state back; call NewSavedGameData as well to start
// empty.
void SaveAppService::DeleteSavedGameData() {
  const fs::path path = AppDataFilePath();
  if (engine::FileExists(path)) engine::DeleteFile(path);
}

void SaveAppService::CheckFolder() {
  const fs::path folder = AppDataFolder();
  if (!engine::FolderExists(folder)) engine::CreateFolders(folder);
}

// Differs from PlayedPuzzleData::IsFinished for 0 of 0: that one says true, this one false.
bool SaveAppService::IsFinished(const PlayedPuzzleData& record) {
  return record.TotalCount > 0 && record.PlacedCount == record.TotalCount;
}

// Truncation keeps 199 of 200 (99.5) at 99.
int32_t SaveAppService::GetProgressPercent(const PlayedPuzzleData& record) {
  if (record.TotalCount <= 0) return 0;
  const float percent =
      static_cast<float>(record.PlacedCount) / static_cast<float>(record.TotalCount) * 100.0f;
  return static_cast<int32_t>(percent);
}

void SaveAppService::ResetForTests() {
  State() = AppSaveState{};
}

Tesselon::Scripts::Net::Data::CategoryItemData GetCategoryItem(
    const UnlockedCategoryData& unlockData) {
  Tesselon::Scripts::Net::Data::CategoryItemData item;
  item.CategoryId = unlockData.CategoryId;
  item.Name = unlockData.Name;
  item.Diamand = unlockData.Diamond;
  item.PicUrl = unlockData.PictureURL;
  // A record exists only for an unlocked collection, so this is constant.
  item.IsUnlock = 1;
  item.Count = unlockData.Count;
  return item;
}

}  // namespace Veltrane::TesselonEngine::Services
