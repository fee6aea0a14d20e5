/*
 * Checks how the app save service keeps a diamond balance, the played puzzle records and the
 * unlocked collections both in memory and in one JSON file below a test root. A typical test
 * changes state through the service, then compares the getters, the exact bytes of the file and
 * the captured log lines. The state is static and loaded by the first getter, so a file placed by
 * a test has to be there before that call or be loaded explicitly. The later tests damage, replace
 * or block the file to see which data survives.
 */
#include "services/save_app_service.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "services/save_test_support.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using Data::PlayedPuzzleData;
using testing_saves::ReadAll;
using testing_saves::SavesTest;
using testing_saves::WriteAll;
namespace fs = std::filesystem;

using SaveAppServiceTest = SavesTest;

constexpr const char* kEmptyAppSave =
    R"({"Diamand":0,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})";

void Play(const std::string& id, const std::string& settings, int placed, int total) {
  SaveAppService::AddPlayedGame("normal", 33, "Home", id, settings, "https://cdn/" + id + ".jpg",
                                placed, total);
}

// Turns records into short strings such as "P1/36", so that one comparison covers both membership
// and order. The list holds pointers to a base type, hence the cast; an entry of another type
// becomes "?" and fails the comparison instead of crashing.
std::vector<std::string> Ids(const SaveAppService::SavedList& list) {
  std::vector<std::string> ids;
  for (const auto& item : list) {
    const auto* played = dynamic_cast<const PlayedPuzzleData*>(item.get());
    ids.push_back(played ? played->PuzzleId + "/" + std::to_string(played->TotalCount) : "?");
  }
  return ids;
}

std::vector<std::string> PlayedIds() {
  const auto& live = SaveAppService::GetPlayedGameDataList();
  return Ids(SaveAppService::SavedList(live.begin(), live.end()));
}

TEST_F(SaveAppServiceTest, FirstStartWritesTheBalanceAndTwoEmptyArrays) {
  engine::LogCapture log;
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  EXPECT_FALSE(fs::exists(Root() / "AppData"));

  SaveAppService::AddDiamand(100);

  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":100,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            std::vector<std::string>{"Saved puzzle AppData to " + AppSavePath().string()});
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  // Atomic writes leave no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Root() / "AppData"), fs::directory_iterator()), 1);
}

TEST_F(SaveAppServiceTest, WritesReplaceTheFileInsteadOfRewritingItInPlace) {
  SaveAppService::AddDiamand(7);
  // A second name for the old file keeps the old bytes only if the save renames a new file over
  // the name (a crash mid-write then leaves the old save whole).
  fs::create_hard_link(AppSavePath(), Root() / "old-link");
  // Had the save written into the existing file, the link would show 8 as well, since both names
  // would still share one set of bytes.
  SaveAppService::AddDiamand(1);
  EXPECT_EQ(ReadAll(Root() / "old-link"),
            R"({"Diamand":7,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
  EXPECT_EQ(SaveAppService::GetDiamand(), 8);
}

TEST_F(SaveAppServiceTest, BalanceChanges) {
  SaveAppService::AddDiamand(10);
  SaveAppService::AddDiamand(-25);  // spending more than there is: no floor
  EXPECT_EQ(SaveAppService::GetDiamand(), -15);
  SaveAppService::SetDiamand(42);
  EXPECT_EQ(SaveAppService::GetDiamand(), 42);
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":42,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");

  // Overflow saturates instead of wrapping a large balance negative.
  SaveAppService::SetDiamand(std::numeric_limits<int32_t>::max() - 1);
  // 2147483646 + 5 lies 4 above the int32 maximum, so the balance stops at 2147483647.
  SaveAppService::AddDiamand(5);
  EXPECT_EQ(SaveAppService::GetDiamand(), std::numeric_limits<int32_t>::max());
  SaveAppService::SetDiamand(std::numeric_limits<int32_t>::min() + 1);
  SaveAppService::AddDiamand(-5);
  EXPECT_EQ(SaveAppService::GetDiamand(), std::numeric_limits<int32_t>::min());
}

// A record is identified by puzzle id together with its total piece count, so one picture played
// at 36 and at 64 pieces has two records. The list runs from the least to the most recently saved,
// and a lookup by id alone returns the first match, the one saved longest ago.
TEST_F(SaveAppServiceTest, PlayedRecordsAreOrderedByTheirLastSave) {
  Play("P1", "36", 10, 36);
  Play("P1", "64", 20, 64);
  const auto held36 = SaveAppService::GetPlayedGameByID("P1");
  ASSERT_TRUE(held36);
  EXPECT_EQ(held36->TotalCount, 36);

  // Saving again at 36 pieces updates only the placed count and moves that record to the end.
  SaveAppService::AddPlayedGame("daily", 99, "Other", "P1", "other", "other-url", 30, 36);
  // The call above matched the 36 piece record although its settings id was "other", which shows
  // that settings take no part in the match.
  EXPECT_EQ(PlayedIds(), (std::vector<std::string>{"P1/64", "P1/36"}));
  EXPECT_EQ(SaveAppService::GetPlayedGameByID("P1")->TotalCount, 64);
  // The screen's record is the live one: it sees the update and keeps its first fields.
  EXPECT_EQ(held36->PlacedCount, 30);
  EXPECT_EQ(held36->PictureType, "normal");
  EXPECT_EQ(held36->SettingsId, "36");

  EXPECT_EQ(
      ReadAll(AppSavePath()),
      R"({"Diamand":0,"PlayedPuzzleDatas":[)"
      R"({"PuzzleId":"P1","SettingsId":"64","PlacedCount":20,"PictureURL":"https://cdn/P1.jpg",)"
      R"("TotalCount":64,"PictureType":"normal","CategoryId":33,"PictureSource":"Home"},)"
      R"({"PuzzleId":"P1","SettingsId":"36","PlacedCount":30,"PictureURL":"https://cdn/P1.jpg",)"
      R"("TotalCount":36,"PictureType":"normal","CategoryId":33,"PictureSource":"Home"}],)"
      R"("UnlockedCategoryDatas":[]})");
}

// Finished means that the placed count has reached a total above zero. The other played records
// count as in progress, including Z with 0 of 0.
TEST_F(SaveAppServiceTest, FinishedAndInProgressLists) {
  Play("A", "36", 36, 36);
  Play("B", "36", 12, 36);
  Play("C", "64", 64, 64);
  Play("Z", "0", 0, 0);  // a record without pieces is never finished
  EXPECT_EQ(Ids(SaveAppService::GetFinishedGameDataList()),
            (std::vector<std::string>{"A/36", "C/64"}));
  EXPECT_EQ(Ids(SaveAppService::GetProgressGameDataList()),
            (std::vector<std::string>{"B/36", "Z/0"}));

  struct Case {
    const char* id;
    bool played, finished;
  };
  for (const Case& c : {Case{"A", true, true}, Case{"B", true, false}, Case{"Z", true, false},
                        Case{"missing", false, false}}) {
    EXPECT_EQ(SaveAppService::IsPlayed(c.id), c.played) << c.id;
    EXPECT_EQ(SaveAppService::IsFinish(c.id), c.finished) << c.id;
  }

  // Finishing B moves it from one list to the other.
  Play("B", "36", 36, 36);
  EXPECT_EQ(Ids(SaveAppService::GetFinishedGameDataList()),
            (std::vector<std::string>{"A/36", "C/64", "B/36"}));
}

TEST_F(SaveAppServiceTest, ProgressPercent) {
  struct Case {
    int placed, total, percent;
  };
  // 35 of 36 is 97.2 percent and gives 97. A zero or negative total gives 0 whatever was placed,
  // so 5/0 never reaches a division by zero.
  for (const Case& c : {Case{0, 36, 0}, Case{18, 36, 50}, Case{35, 36, 97}, Case{36, 36, 100},
                        Case{43, 100, 43}, Case{0, 0, 0}, Case{5, 0, 0}, Case{3, -4, 0}}) {
    PlayedPuzzleData record;
    record.PlacedCount = c.placed;
    record.TotalCount = c.total;
    EXPECT_EQ(SaveAppService::GetProgressPercent(record), c.percent) << c.placed << "/" << c.total;
  }
}

// Deletion finds the first record with the puzzle id and then compares settings ids. For "64" it
// finds P/36 first, sees a different settings id and stops, although P/64 further down the list
// would match. An empty settings id skips the comparison.
TEST_F(SaveAppServiceTest, DeleteLooksOnlyAtThePicturesOldestRecord) {
  struct Case {
    const char* settingsId;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"64", {"P/36", "Q/36", "P/64"}},  // differs from the oldest's "36": nothing removed
      {"", {"Q/36", "P/64"}},            // empty: the oldest goes
      {"36", {"Q/36", "P/64"}},
  };
  for (const Case& c : cases) {
    SaveAppService::ResetForTests();
    fs::remove_all(Root() / "AppData");
    Play("P", "36", 1, 36);
    Play("Q", "36", 1, 36);
    Play("P", "64", 1, 64);
    // With the file gone, finding it after the delete proves that the delete wrote it, even in the
    // case that removes nothing.
    fs::remove(AppSavePath());

    SaveAppService::DeletePlayedGameData("P", c.settingsId);

    EXPECT_EQ(PlayedIds(), c.left) << "settings id \"" << c.settingsId << "\"";
    EXPECT_TRUE(fs::exists(AppSavePath())) << "written in every case";
  }
}

// AddUnlockCategory is a template and accepts any type that offers what it reads, so this small
// struct is enough. Only the id varies, and the URL is derived from it.
struct FakeCollectionDetail {
  int32_t CategoryID = 0;
  std::string GetPictureURL() const { return "https://cdn/c/" + std::to_string(CategoryID); }
  int32_t GetImageCount() const { return 24; }
  int32_t GetDiamandCount() const { return 100; }
  std::string GetName() const { return "Cats"; }
};

TEST_F(SaveAppServiceTest, UnlockingACollectionTwiceKeepsOneRecordAndWritesOnce) {
  engine::LogCapture log;
  SaveAppService::AddUnlockCategory(FakeCollectionDetail{41});
  SaveAppService::AddUnlockCategory(FakeCollectionDetail{41});
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).size(), 1u);

  EXPECT_TRUE(SaveAppService::IsUnlockCollection(41));
  EXPECT_TRUE(SaveAppService::IsCategoryUnlocked(41));
  EXPECT_FALSE(SaveAppService::IsCategoryUnlocked(42));
  ASSERT_EQ(SaveAppService::GetUnlockCollectionsDataList().size(), 1u);
  // The record spells its key "Diamond" while the balance key is "Diamand". Both spellings are
  // part of the file format, and changing either would leave existing saves with a key that is no
  // longer found.
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":0,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[)"
            R"({"CategoryId":41,"PictureURL":"https://cdn/c/41","Count":24,"Diamond":100,)"
            R"("Name":"Cats"}]})");

  const auto* unlocked = dynamic_cast<const Data::UnlockedCategoryData*>(
      SaveAppService::GetUnlockCollectionsDataList()[0].get());
  ASSERT_NE(unlocked, nullptr);
  const auto item = GetCategoryItem(*unlocked);
  Tesselon::Scripts::Net::Data::CategoryItemData expected;
  expected.CategoryId = 41;
  expected.Name = "Cats";
  expected.Diamand = 100;
  expected.PicUrl = "https://cdn/c/41";
  expected.IsUnlock = 1;
  expected.Count = 24;
  EXPECT_EQ(item, expected);
}

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // absent: no file at all
  int balance;
  size_t played, unlocked;
  bool damaged;  // logged and kept as AppData.unreadable by the next write
};

class AppSaveLoadTest : public SavesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AppSaveLoadTest, Loads) {
  const LoadCase& c = GetParam();
  // The file has to be in place before GetDiamand, because that call loads the save; the log
  // capture has to exist by then too.
  if (c.file) WriteAll(AppSavePath(), *c.file);
  engine::LogCapture log;

  EXPECT_EQ(SaveAppService::GetDiamand(), c.balance);
  EXPECT_EQ(SaveAppService::GetPlayedGameDataList().size(), c.played);
  EXPECT_EQ(SaveAppService::GetUnlockCollectionsDataList().size(), c.unlocked);
  const auto errors = log.Texts(engine::LogLevel::Error);
  if (c.damaged) {
    // Three getters ran, yet the damage is reported once: the load is not repeated after it has
    // failed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("LoadSavedGameData: the app save " + AppSavePath().string() +
                                      " cannot be read ("))
        << errors[0];
    EXPECT_TRUE(errors[0].ends_with("); starting from an empty app save")) << errors[0];
  } else {
    EXPECT_TRUE(errors.empty());
  }

  // Clearing the log separates the load error from the message of the write, which is the step
  // that moves the damaged file aside.
  log.Clear();
  SaveAppService::AddDiamand(1);
  const fs::path kept = Root() / "AppData" / "AppData.unreadable";
  EXPECT_EQ(fs::exists(kept), c.damaged);
  if (c.damaged) {
    EXPECT_EQ(ReadAll(kept), *c.file);
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"SaveAppData: kept the unreadable app save as " + kept.string()});
  }
  EXPECT_EQ(SaveAppService::GetDiamand(), c.balance + 1);
  EXPECT_TRUE(ReadAll(AppSavePath()).starts_with("{\"Diamand\":" + std::to_string(c.balance + 1)));
}

const std::string kPlayed =
    R"({"PuzzleId":"P","SettingsId":"36","PlacedCount":3,"PictureURL":"u","TotalCount":36,)"
    R"("PictureType":"normal","CategoryId":1,"PictureSource":"s"})";
const std::string kUnlocked =
    R"({"CategoryId":41,"PictureURL":"c","Count":24,"Diamond":100,"Name":"Cats"})";

// An empty or blank file counts as no save yet, not as damage. Valid JSON is still damage when its
// top level is not an object, as with an array or null, and so is 1e999, which no double can hold.
// Absent keys take defaults and unknown keys are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, AppSaveLoadTest,
    ::testing::Values(
        LoadCase{"Missing", std::nullopt, 0, 0, 0, false}, LoadCase{"Empty", "", 0, 0, 0, false},
        LoadCase{"Blank", " \n", 0, 0, 0, false},
        LoadCase{"Complete",
                 R"({"Diamand":87,"PlayedPuzzleDatas":[)" + kPlayed +
                     R"(],"UnlockedCategoryDatas":[)" + kUnlocked + "]}",
                 87, 1, 1, false},
        LoadCase{"NoPlayedKeyAndExtraKeys",
                 R"({"Extra":[1,2],"Diamand":5,"UnlockedCategoryDatas":[)" + kUnlocked +
                     R"(],"More":{"a":1}})",
                 5, 0, 1, false},
        LoadCase{"EmptyObject", "{}", 0, 0, 0, false},
        LoadCase{"NotJson", "this is not json", 0, 0, 0, true},
        LoadCase{"Truncated", R"({"Diamand":87,"PlayedPuzzleDatas":[)" + kPlayed.substr(0, 30), 0,
                 0, 0, true},
        LoadCase{"NotAnObject", "[1,2,3]", 0, 0, 0, true}, LoadCase{"Null", "null", 0, 0, 0, true},
        LoadCase{"NumberTooLarge", R"({"Diamand":1e999})", 0, 0, 0, true}),
    [](const auto& info) { return info.param.name; });

// Creating "inside" makes the save path itself a folder. It cannot be read as a save, so the
// balance starts at 0, and the next write renames the folder with its contents before putting a
// real file there.
TEST_F(SaveAppServiceTest, AFolderInPlaceOfTheFileIsKeptAsideToo) {
  fs::create_directories(AppSavePath() / "inside");
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  SaveAppService::AddDiamand(3);
  EXPECT_TRUE(fs::is_directory(Root() / "AppData" / "AppData.unreadable" / "inside"));
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":3,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
}

TEST_F(SaveAppServiceTest, ATakenAsideNameDoesNotBlockTheNextWrite) {
  WriteAll(AppSavePath(), "{damaged");
  fs::create_directories(Root() / "AppData" / "AppData.unreadable" / "inside");
  WriteAll(Root() / "AppData" / ".AppData.tmp-424242-7", R"({"Diamand":999})");
  // 0 shows that neither the damaged file nor the temporary with its 999 was taken as the save.
  // The same load has already deleted the temporary, before any write.
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  EXPECT_FALSE(fs::exists(Root() / "AppData" / ".AppData.tmp-424242-7"));
  SaveAppService::AddDiamand(3);
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":3,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
  EXPECT_EQ(ReadAll(Root() / "AppData" / "AppData.unreadable-2"), "{damaged");
  EXPECT_TRUE(fs::is_directory(Root() / "AppData" / "AppData.unreadable" / "inside"));
}

// EnsureLoaded does nothing once a save is in memory, so the 7 written behind the service's back
// stays unseen until LoadSavedGameData reads the file unconditionally.
TEST_F(SaveAppServiceTest, LoadingAgainReplacesMemoryAndEnsureLoadedDoesNot) {
  SaveAppService::AddDiamand(100);
  WriteAll(AppSavePath(), R"({"Diamand":7})");
  SaveAppService::EnsureLoaded();
  EXPECT_EQ(SaveAppService::GetDiamand(), 100);
  SaveAppService::LoadSavedGameData();
  EXPECT_EQ(SaveAppService::GetDiamand(), 7);

  // A fresh app save in memory; the file stays until the next write.
  Play("P", "36", 1, 36);
  const auto held = SaveAppService::GetPlayedGameByID("P");
  SaveAppService::NewSavedGameData();
  EXPECT_EQ(SaveAppService::GetDiamand(), 0);
  EXPECT_TRUE(SaveAppService::GetPlayedGameDataList().empty());
  EXPECT_EQ(held->PuzzleId, "P");  // still a valid record for whoever holds it
  EXPECT_TRUE(ReadAll(AppSavePath()).starts_with(R"({"Diamand":7,)"));
}

TEST_F(SaveAppServiceTest, FileQueriesAndDelete) {
  EXPECT_FALSE(SaveAppService::HaveSaveFile("AppData"));
  SaveAppService::CheckFolder();
  EXPECT_TRUE(fs::is_directory(Root() / "AppData"));
  EXPECT_FALSE(SaveAppService::HaveSaveFile("AppData"));

  SaveAppService::AddDiamand(9);
  EXPECT_TRUE(SaveAppService::HaveSaveFile("AppData"));
  // Some of these lead to real things on disk: "../AppData/AppData" comes back to the save just
  // written, and "." is the folder itself. They answer false too, because only a plain name inside
  // the folder is accepted.
  for (const char* name : {"", ".", "..", "../AppData/AppData", "/etc/passwd"})
    EXPECT_FALSE(SaveAppService::HaveSaveFile(name)) << name;

  SaveAppService::DeleteSavedGameData();
  EXPECT_FALSE(fs::exists(AppSavePath()));
  EXPECT_EQ(SaveAppService::GetDiamand(), 9);  // memory unchanged
  SaveAppService::DeleteSavedGameData();       // nothing there: nothing happens
}

// Unlike a folder that is found at load time and moved aside, this one appears after a good load,
// so the write tries to replace it and fails.
TEST_F(SaveAppServiceTest, AFailedWriteIsLoggedAndMemoryStaysValid) {
  SaveAppService::AddDiamand(5);
  fs::remove(AppSavePath());
  fs::create_directories(AppSavePath() / "blocker");  // a folder the new file cannot replace
  engine::LogCapture log;

  SaveAppService::AddDiamand(2);

  EXPECT_EQ(SaveAppService::GetDiamand(), 7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "SaveAppData WriteAllText failed: Is a "
                           "directory\nPath:" +
                               AppSavePath().string()));
  fs::remove_all(AppSavePath());
  // 5 + 2 + 1 gives 8: the 2 whose write failed was kept in memory and reaches the disk with this
  // save.
  SaveAppService::AddDiamand(1);  // the next save writes the whole state
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":8,"PlayedPuzzleDatas":[],"UnlockedCategoryDatas":[]})");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
