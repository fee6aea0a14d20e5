/*
 * Checks the service that turns a board snapshot into one JSON file per puzzle id and updates the
 * played record in the app save in the same call. Loading answers from an in-memory cache first
 * and goes to disk on a miss, while Init fills the cache from the whole folder. The tests
 * therefore reset the service, or write files behind its back, to tell a cached answer from one
 * read from disk. The rest covers damaged files, leftovers of a crash, failed writes and the
 * mapping from puzzle ids to file names.
 */
#include "services/save_game_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "services/save_game_service_files.h"
#include "services/save_test_support.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using Gameplay::PuzzlePieceDirection;
using Gameplay::PuzzlePieceState;
using testing_saves::ReadAll;
using testing_saves::SavesTest;
using testing_saves::WriteAll;
namespace fs = std::filesystem;

using SaveGameServiceTest = SavesTest;

// Pieces are created row by row and start in the tray, so index 1 of a 2 x 2 board is column 1,
// row 0. The settings id is the piece count as text, "36" for side 6.
BoardSaveSnapshot Board(std::string id, int side) {
  BoardSaveSnapshot board;
  board.puzzleId = std::move(id);
  board.settingsId = std::to_string(side * side);
  // Uses board.puzzleId because id has been moved from by now.
  board.pictureURL = "https://cdn/" + board.puzzleId + ".jpg";
  board.rows = side;
  board.columns = side;
  board.totalGameTimeMilliseconds = 754321;
  board.curUsedAutoSnapCount = 2;
  board.curPictureItemViewData = {"normal", 33, "Home"};
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      BoardSavePiece piece;
      piece.Location = {column, row};
      board.PuzzlePieces.push_back(piece);
    }
  }
  return board;
}

// Puts the first `locked` pieces into the board, the next `clustered` loose in one cluster and the
// next `single` loose on their own; the rest stay in the tray.
BoardSaveSnapshot Board(int side, int locked, int clustered, int single) {
  // Board(6, 0, 4, 7) puts indices 0 to 3 into cluster 1, leaves 4 to 10 loose without a cluster
  // and keeps the other 25 in the tray.
  BoardSaveSnapshot board = Board("P", side);
  int i = 0;
  for (auto& piece : board.PuzzlePieces) {
    if (i < locked) {
      piece.State = PuzzlePieceState::Board;
      piece.ClusterIndex = 0;
    } else if (i < locked + clustered) {
      piece.State = PuzzlePieceState::Overlay;
      piece.ClusterIndex = 1;
    } else if (i < locked + clustered + single) {
      piece.State = PuzzlePieceState::Overlay;
    }
    ++i;
  }
  return board;
}

TEST_F(SaveGameServiceTest, SavesASmallBoardByteExactAndRecordsThePlay) {
  BoardSaveSnapshot board = Board("I2025A1", 2);
  auto& p = board.PuzzlePieces;
  p[0].State = PuzzlePieceState::Board;
  p[0].ClusterIndex = 0;
  // Each coordinate is written in its shortest form as a float, so 0.1f stays 0.1 instead of
  // showing the extra digits it has as a double. The -0.0 further down keeps its sign.
  p[0].LocalPosition = {-123.45f, 0.1f};
  p[1].State = PuzzlePieceState::Overlay;
  p[1].Direction = PuzzlePieceDirection::Left;
  p[1].LocalPosition = {310.5f, -88.25f};
  // p[2] stays in the tray and is not saved.
  p[3].State = PuzzlePieceState::Overlay;
  p[3].Direction = PuzzlePieceDirection::Right;
  p[3].ClusterIndex = 1;
  p[3].LocalPosition = {1e-7f, -0.0f};
  engine::LogCapture log;

  SaveGameService::SaveGame(board, 41);

  const fs::path path = GameSavePath("I2025A1");
  // saveTime is the played time of the snapshot, not a clock reading, which keeps the output
  // repeatable. In the piece entries Board is state 2, Overlay is state 1, and a piece without a
  // cluster has clusterId -1.
  EXPECT_EQ(ReadAll(path),
            R"({"puzzleId":"I2025A1","settingsId":"4","saveTime":754321,)"
            R"("pictureURL":"https://cdn/I2025A1.jpg","autoSnapCount":2,"lastPuzzleProgress":41,)"
            R"("hintUseCount":0,"data":[)"
            R"({"position":{"x":-123.45,"y":0.1},"boardLocation":{"x":0,"y":0},"state":2,)"
            R"("direction":0,"clusterId":0},)"
            R"({"position":{"x":310.5,"y":-88.25},"boardLocation":{"x":1,"y":0},"state":1,)"
            R"("direction":3,"clusterId":-1},)"
            R"({"position":{"x":1e-07,"y":-0.0},"boardLocation":{"x":1,"y":1},"state":1,)"
            R"("direction":1,"clusterId":1}]})");
  // Two placed pieces of four: the locked p[0], plus one for the single clustered p[3]. The loose
  // p[1] has no cluster and adds nothing.
  EXPECT_EQ(ReadAll(AppSavePath()),
            R"({"Diamand":0,"PlayedPuzzleDatas":[{"PuzzleId":"I2025A1","SettingsId":"4",)"
            R"("PlacedCount":2,"PictureURL":"https://cdn/I2025A1.jpg","TotalCount":4,)"
            R"("PictureType":"normal","CategoryId":33,"PictureSource":"Home"}],)"
            R"("UnlockedCategoryDatas":[]})");
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"Saved puzzle progress I2025A1 to " + path.string(),
                                      "Saved puzzle AppData to " + AppSavePath().string()}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Root() / "SavedGames"), fs::directory_iterator()),
            1);

  // Saving again renames a new file over the name; the old bytes stay whole under another name.
  fs::create_hard_link(path, Root() / "old-link");
  const std::string before = ReadAll(path);
  SaveGameService::SaveGame(Board("I2025A1", 2), 0);
  EXPECT_EQ(ReadAll(Root() / "old-link"), before);
  EXPECT_NE(ReadAll(path), before);
}

// Placed is the locked count plus half the loose clustered pieces, rounded up. 40 locked and 5
// clustered give 40 + 3 = 43, while the 3 single loose pieces add a saved entry each but no
// progress. 35 locked and 1 clustered give 36, so the puzzle counts as finished with a piece still
// loose.
TEST_F(SaveGameServiceTest, PlacedCountCountsLooseClusteredPiecesHalfRoundedUp) {
  struct Case {
    int side, locked, clustered, single;
    size_t entries;
    int placed;
    bool finished;
  };
  const Case cases[] = {
      {10, 40, 5, 3, 48, 43, false}, {10, 100, 0, 0, 100, 100, true}, {6, 0, 0, 0, 0, 0, false},
      {6, 0, 1, 0, 1, 1, false},     {6, 0, 4, 7, 11, 2, false},      {6, 35, 1, 0, 36, 36, true},
  };
  for (const Case& c : cases) {
    SaveAppService::ResetForTests();
    fs::remove_all(Root() / "AppData");
    SaveGameService::SaveGame(Board(c.side, c.locked, c.clustered, c.single), 0);
    const auto save = SaveGameService::LoadSavedGameData("P");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->data.size(), c.entries) << c.locked << "/" << c.clustered << "/" << c.single;
    const auto played = SaveAppService::GetPlayedGameByID("P");
    ASSERT_TRUE(played);
    EXPECT_EQ(played->PlacedCount, c.placed) << c.locked << "/" << c.clustered << "/" << c.single;
    EXPECT_EQ(played->TotalCount, c.side * c.side);
    EXPECT_EQ(SaveAppService::IsFinish("P"), c.finished);
  }
}

TEST_F(SaveGameServiceTest, LoadUsesTheCacheAndCachesOnlyWhatParses) {
  SaveGameService::SaveGame(Board(6, 3, 0, 0), 8);
  const auto cached = SaveGameService::LoadSavedGameData("P");
  ASSERT_TRUE(cached);
  // Changing the file behind the service separates cache from disk: a fresh read would give
  // saveTime 1 and another object.
  WriteAll(GameSavePath("P"), R"({"puzzleId":"P","saveTime":1})");
  EXPECT_EQ(SaveGameService::LoadSavedGameData("P"), cached);  // the disk is not read again
  EXPECT_EQ(SaveGameService::LoadSavedGameData("P", "ignored"), cached);

  struct Case {
    const char* id;
    std::optional<std::string> file;
    bool found;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"empty", "", false},
      {"damaged", R"({"puzzleId":"damaged","data":[)", false},
      {"array", "[]", false},
      {"partial", R"({"puzzleId":"other","saveTime":5,"unknown":true})", true},
  };
  for (const Case& c : cases) {
    if (c.file) WriteAll(GameSavePath(c.id), *c.file);
    const auto save = SaveGameService::LoadSavedGameData(c.id);
    EXPECT_EQ(save != nullptr, c.found) << c.id;
    // HaveSaveFile looks only at whether the file exists, so it is true for the empty and damaged
    // files that load as null.
    EXPECT_EQ(SaveGameService::HaveSaveFile(c.id), c.file.has_value()) << c.id;
  }
  // Cached under the asked id whatever the record says; its missing fields are defaults.
  const auto partial = SaveGameService::LoadSavedGameData("partial");
  EXPECT_EQ(partial->puzzleId, "other");
  EXPECT_EQ(partial->saveTime, 5);
  EXPECT_TRUE(partial->data.empty());
  fs::remove(GameSavePath("partial"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("partial"), partial);

  // Nothing was cached for a missing file: once it appears it is read.
  WriteAll(GameSavePath("missing"), R"({"puzzleId":"missing","saveTime":3})");
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("missing"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("missing")->saveTime, 3);
}

// Progress is held to the range 0 to 100 and the other three are raised to at least 0; the largest
// int32 as progress therefore loads as 100.
TEST_F(SaveGameServiceTest, StoredNumbersAreClampedToTheirMeaningOnLoad) {
  const std::pair<std::string, std::array<int64_t, 4>> cases[] = {
      {R"({"lastPuzzleProgress":-2147483648,"saveTime":-1,"autoSnapCount":-3,"hintUseCount":-9})",
       {0, 0, 0, 0}},
      {R"({"lastPuzzleProgress":2147483647,"saveTime":9,"autoSnapCount":4,"hintUseCount":2})",
       {100, 9, 4, 2}},
      {R"({"lastPuzzleProgress":57})", {57, 0, 0, 0}},
  };
  int n = 0;
  for (const auto& [file, expected] : cases) {
    // A new id per case, because a successful load is cached and would answer for the next file.
    const std::string id = "clamp" + std::to_string(n++);
    WriteAll(GameSavePath(id), file);
    const auto save = SaveGameService::LoadSavedGameData(id);
    ASSERT_TRUE(save) << file;
    EXPECT_EQ((std::array<int64_t, 4>{save->lastPuzzleProgress, save->saveTime, save->autoSnapCount,
                                      save->hintUseCount}),
              expected)
        << file;
  }
}

TEST_F(SaveGameServiceTest, TemporariesLeftByACrashAreNeverReadAndAreRemovedAtStart) {
  // "#" sorts before ".", so its stale temporary is listed after the real save.
  WriteAll(GameSavePath("#"), R"({"puzzleId":"#","saveTime":1})");
  // It carries the newer saveTime 2 and the later listed record wins, so reading it during Init
  // would show as 2 instead of 1.
  WriteAll(GameSavePath(".#.tmp-424242-0"), R"({"puzzleId":"#","saveTime":2})");
  WriteAll(GameSavePath(".#.tmp-424242-1"), R"({"puzzleId":"#","saveT)");
  WriteAll(GameSavePath("#.unreadable"), R"({"puzzleId":"#","saveTime":3})");
  // Nothing stands between the leading dot and "tmp", so this does not have the shape of a
  // temporary. Init caches it under the puzzleId inside the file, which is why it is found as
  // "plain".
  WriteAll(GameSavePath(".tmp-1-2"),
           R"({"puzzleId":"plain","saveTime":4})");  // an id, not a temporary
  engine::LogCapture log;

  SaveGameService::Init();
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("#"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("#")->saveTime, 1);
  EXPECT_TRUE(SaveGameService::LoadSavedGameData("plain"));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_FALSE(fs::exists(GameSavePath(".#.tmp-424242-0")));
  EXPECT_FALSE(fs::exists(GameSavePath(".#.tmp-424242-1")));
  EXPECT_TRUE(fs::exists(GameSavePath("#.unreadable")));
  EXPECT_TRUE(fs::exists(GameSavePath(".tmp-1-2")));
}

TEST_F(SaveGameServiceTest, ADamagedSaveIsKeptAsideOnceBeforeItIsOverwritten) {
  // 1e999 exceeds the range of a double, so the text is well formed JSON that still cannot be
  // loaded.
  const std::string damaged = R"({"puzzleId":"P","saveTime":1e999})";
  WriteAll(GameSavePath("P"), damaged);
  WriteAll(GameSavePath("P.unreadable"), "an earlier copy");
  SaveGameService::Init();
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("P"));

  engine::LogCapture log;
  SaveGameService::SaveGame(Board(2, 1, 0, 0), 25);
  // By now the file is a good save from the call above, so this write replaces it and makes no
  // further copy.
  SaveGameService::SaveGame(Board(2, 2, 0, 0), 50);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"SaveGame: kept the unreadable puzzle save as " +
                                     GameSavePath("P.unreadable-2").string()});
  EXPECT_EQ(ReadAll(GameSavePath("P.unreadable-2")), damaged);
  EXPECT_EQ(ReadAll(GameSavePath("P.unreadable")), "an earlier copy");
  EXPECT_FALSE(fs::exists(GameSavePath("P.unreadable-3")));

  SaveGameService::ResetForTests();
  log.Clear();
  SaveGameService::Init();
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("P"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("P")->lastPuzzleProgress, 50);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());  // the copies are not read
}

// GetAllSavedGames returns one entry per readable file, both X records included, in name order.
// Init instead keys its cache by the puzzleId in the record, so "b" overwrites "a" and X ends with
// saveTime 2.
TEST_F(SaveGameServiceTest, InitReadsEveryReadableFileAndTheLaterListedWins) {
  WriteAll(GameSavePath("a"), R"({"puzzleId":"X","saveTime":1})");
  WriteAll(GameSavePath("b"), R"({"puzzleId":"X","saveTime":2})");
  // An empty file is skipped silently, the malformed one after it with a warning; the sub folder
  // is not searched.
  WriteAll(GameSavePath("c"), "");
  WriteAll(GameSavePath("d"), "{not json");
  WriteAll(GameSavePath("e"), R"({"puzzleId":"Y","saveTime":9})");
  WriteAll(GameSavePath("sub") / "f", R"({"puzzleId":"Z"})");
  engine::LogCapture log;

  const auto all = SaveGameService::GetAllSavedGames();
  std::vector<int64_t> times;
  for (const auto& save : all)
    times.push_back(save->saveTime);
  EXPECT_EQ(times, (std::vector<int64_t>{1, 2, 9}));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);  // the damaged file "d"

  SaveGameService::Init();
  // With the files gone, whatever still loads must have come from the cache that Init filled.
  fs::remove_all(Root() / "SavedGames");
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("X"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("X")->saveTime, 2);
  EXPECT_TRUE(SaveGameService::LoadSavedGameData("Y"));
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("Z"));

  // Listing creates the folder when it is missing.
  EXPECT_TRUE(SaveGameService::GetAllSavedGames().empty());
  EXPECT_TRUE(fs::is_directory(Root() / "SavedGames"));
}

TEST_F(SaveGameServiceTest, DeleteRemovesFileCacheAndPlayedRecordButNotAHeldRecord) {
  SaveGameService::SaveGame(Board(6, 3, 0, 0), 8);
  const auto held = SaveGameService::LoadSavedGameData("P");
  ASSERT_TRUE(held);

  SaveGameService::DeleteSavedGameData("P", "36");

  EXPECT_FALSE(fs::exists(GameSavePath("P")));
  EXPECT_FALSE(SaveGameService::HaveSaveFile("P"));
  EXPECT_FALSE(SaveGameService::LoadSavedGameData("P"));
  EXPECT_FALSE(SaveAppService::IsPlayed("P"));
  EXPECT_EQ(held->data.size(), 3u);                 // the screen's copy is still whole
  SaveGameService::DeleteSavedGameData("P", "36");  // nothing left: no harm
}

TEST_F(SaveGameServiceTest, ASaveFolderThatCannotBeMadeIsReportedWithItsOwnReason) {
  // Even root may not make a folder under /sys; the reason is the one that mkdir gives.
  const fs::path root = "/sys/tesselon-save-test";
  ASSERT_NE(::mkdir(root.c_str(), 0700), 0);
  // errno has to be read right after the failed mkdir, before another call can overwrite it.
  const std::string reason = std::strerror(errno);
  engine::DataFolder::Set(root);
  engine::LogCapture log;
  SaveGameService::SaveGame(Board(6, 5, 0, 0), 13);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "SaveGame WriteAllText failed: " + reason +
                                                "\nPath:" + (root / "SavedGames" / "P").string()));
  // If the failure to create the folder were ignored, the write into the missing folder would fail
  // next and report this misleading reason.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No such file or directory"));
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("P"));
}

TEST_F(SaveGameServiceTest, AFailedWriteIsLoggedAndTheGameGoesOn) {
  struct Case {
    const char* name;
    void (*block)(const fs::path& root);
    const char* reason;
  };
  const Case cases[] = {
      {"folder is a file", [](const fs::path& root) { WriteAll(root / "SavedGames", "x"); },
       "Not a directory"},
      {"file is a folder",
       [](const fs::path& root) { fs::create_directories(root / "SavedGames" / "P" / "x"); },
       "Is a directory"},
  };
  for (const Case& c : cases) {
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    fs::remove_all(Root() / "SavedGames");
    fs::remove_all(Root() / "AppData");
    // Blocks the path only after the clean-up above, which would otherwise remove the obstacle
    // again.
    c.block(Root());
    engine::LogCapture log;

    SaveGameService::SaveGame(Board(6, 5, 0, 0), 13);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("SaveGame WriteAllText failed: ") + c.reason +
                                 "\nPath:" + (Root() / "SavedGames" / "P").string()))
        << c.name;
    // The cache and the played record are updated even though the file was not written, so the
    // running game keeps progress 13 and 5 placed pieces.
    ASSERT_TRUE(SaveGameService::LoadSavedGameData("P")) << c.name;
    EXPECT_EQ(SaveGameService::LoadSavedGameData("P")->lastPuzzleProgress, 13);
    ASSERT_TRUE(SaveAppService::GetPlayedGameByID("P")) << c.name;
    EXPECT_EQ(SaveAppService::GetPlayedGameByID("P")->PlacedCount, 5);
  }
}

// Slashes of both kinds become underscores, control bytes become % and two hex digits, and an id
// that is empty or consists of one or two dots gets an encoded name because it could not name a
// file. Other text, including UTF-8 and an existing "%41", passes unchanged.
TEST(SaveGameFileNameTest, KeepsPlainNamesAndEncodesUnsafeOnes) {
  const std::string longId(300, 'a');
  const std::string longName = SaveGameFileName(longId);
  struct Case {
    std::string id, name;
  };
  const Case cases[] = {
      {"I20250908134015A138", "I20250908134015A138"},
      {"D2025-09-12", "D2025-09-12"},
      {"cats/dogs\\birds", "cats_dogs_birds"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"/", "_"},
      {".hidden", ".hidden"},
      {"...", "..."},
      {"naïve 猫 %41", "naïve 猫 %41"},
      {"", "%empty"},
      {".", "%2E"},
      {"..", "%2E%2E"},
      {std::string("a\0b", 3), "a%00b"},
      {"line\nbreak\t\x7f", "line%0Abreak%09%7F"},
      {std::string(200, 'b'), std::string(200, 'b')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SaveGameFileName(c.id), c.name) << c.id;

  // A long id is cut to 183 bytes and gets a 17 byte tail that starts with '%', 200 bytes in
  // total.
  EXPECT_EQ(longName.size(), kMaxSaveFileNameBytes);
  EXPECT_EQ(longName.substr(0, 183), std::string(183, 'a'));
  EXPECT_EQ(longName[183], '%');
  // Both ids share their first 183 letters, so only a tail that depends on the whole id can tell
  // them apart.
  EXPECT_NE(SaveGameFileName(longId + "b"), longName);  // different ids, different names
  EXPECT_NE(SaveGameFileName(std::string(201, 'b')), std::string(200, 'b'));
  // A cut never splits a multi-byte character.
  const std::string cats = SaveGameFileName("x" + [] {
    std::string s;
    for (int i = 0; i < 100; ++i)
      s += "猫";
    return s;
  }());
  EXPECT_LE(cats.size(), kMaxSaveFileNameBytes);
  // 17 is the tail and 1 the leading "x"; what remains must be whole 3 byte characters. Of the 183
  // bytes at most 181 can be used here, for "x" and 60 characters.
  EXPECT_EQ((cats.size() - 17 - 1) % 3, 0u);
}

TEST_F(SaveGameServiceTest, EveryOperationUsesTheEncodedNameInsideTheFolder) {
  for (const std::string& id :
       std::vector<std::string>{"a/b", "..", "", "../../escape", std::string(250, 'z')}) {
    SaveGameService::SaveGame(Board(id, 2), 1);
    const fs::path path = GameSavePath(SaveGameFileName(id));
    EXPECT_TRUE(fs::is_regular_file(path)) << id;
    EXPECT_TRUE(SaveGameService::HaveSaveFile(id)) << id;
    SaveGameService::ResetForTests();  // read it back from disk
    ASSERT_TRUE(SaveGameService::LoadSavedGameData(id)) << id;
    // The name on disk is encoded, but the record keeps the id as it was given.
    EXPECT_EQ(SaveGameService::LoadSavedGameData(id)->puzzleId, id);
    SaveGameService::DeleteSavedGameData(id, "");
    EXPECT_FALSE(fs::exists(path)) << id;
  }
  // Nothing was written beside the two save folders.
  std::vector<std::string> top;
  for (const auto& entry : fs::directory_iterator(Root()))
    top.push_back(entry.path().filename().string());
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"AppData", "SavedGames"}));
  EXPECT_TRUE(fs::is_empty(Root() / "SavedGames"));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
