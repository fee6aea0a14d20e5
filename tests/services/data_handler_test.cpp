// The data hub: start-up (frame rate, one load of the app save), writes on pause and quit, the
// progress of a picture, the preset lookups, and the single instance.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "save_test_support.h"
#include "services/data_handler.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using engine::GameObject;
using Gameplay::PuzzlePieceState;

// Drives the data hub through start-up, pause, quit and look-ups, with the app and game save
// services and files on disk behind it. Engine state and the services are global, so the fixture
// resets the engine before and after each test, and tests drop the services' memory when a value
// has to come from a file. Most checks rest on making memory and disk differ first, so that the
// result shows which of the two was used.
class DataHandlerTest : public testing_saves::SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    // Zero differs from the 120 the hub sets, so a rate left by an earlier test can't satisfy the
    // start-up check.
    engine::Application::SetTargetFrameRate(0);
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Application::SetTargetFrameRate(0);
    // The base class goes last, in the reverse of SetUp, so the scene is cleared before the saves'
    // own clean-up.
    SavesTest::TearDown();
  }

  static DataHandler* StartHub(const std::string& name = "DataHandler") {
    // The hub does its start-up work while the component is added: tests read the results without
    // running a frame.
    return GameObject::Create(name)->AddComponent<DataHandler>();
  }

  // A 2 x 2 board save for `pictureId` with `locked` pieces on the board.
  static void SaveBoard(const std::string& pictureId, int locked) {
    BoardSaveSnapshot board;
    board.puzzleId = pictureId;
    board.settingsId = "p4";
    board.rows = 2;
    board.columns = 2;
    for (int i = 0; i < 4; ++i) {
      BoardSavePiece piece;
      // The first `locked` pieces are on the board; 3 of 4 should later read as 75 percent.
      piece.State = i < locked ? PuzzlePieceState::Board : PuzzlePieceState::None;
      // Column first, then row: piece 2 lies at {0, 1}.
      piece.Location = {i % 2, i / 2};
      board.PuzzlePieces.push_back(piece);
    }
    SaveGameService::SaveGame(board, 0);
  }

  engine::ScopedMemoryPreferences prefs;
  engine::FixedStepRunner runner;
};

TEST_F(DataHandlerTest, StartSetsTheFrameRateAndLoadsTheAppSave) {
  SaveAppService::SetDiamand(42);  // writes the file
  // Memory is dropped after the write, so the 42 checked below can come only from the file.
  SaveAppService::ResetForTests();
  ASSERT_FALSE(SaveAppService::IsLoaded());

  StartHub();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
  EXPECT_TRUE(SaveAppService::IsLoaded());
  EXPECT_EQ(SaveAppService::GetDiamand(), 42);
}

TEST_F(DataHandlerTest, StartDoesNotReloadOverABalanceStartUpAlreadyChanged) {
  SaveAppService::AddDiamand(100);        // start-up's first-run grant
  // With the file gone, a load by the hub would lose the 100 that exists only in memory.
  SaveAppService::DeleteSavedGameData();  // what is on disk no longer matches memory
  StartHub();
  EXPECT_EQ(SaveAppService::GetDiamand(), 100);
}

TEST_F(DataHandlerTest, WritesTheAppSaveOnPauseAndQuitButNotOnResume) {
  StartHub();
  SaveAppService::SetDiamand(7);
  // SetDiamand has already written the file; it is removed so that a file seen later must come
  // from the pause or quit event.
  SaveAppService::DeleteSavedGameData();
  ASSERT_FALSE(std::filesystem::exists(AppSavePath()));

  engine::FrameLoop::BroadcastAppPaused(false);
  EXPECT_FALSE(std::filesystem::exists(AppSavePath()));
  engine::FrameLoop::BroadcastAppPaused(true);
  EXPECT_TRUE(std::filesystem::exists(AppSavePath()));

  // Removed again, so that the pause's file can't be taken for the one written on quit.
  SaveAppService::DeleteSavedGameData();
  engine::FrameLoop::BroadcastAppQuitting();
  ASSERT_TRUE(std::filesystem::exists(AppSavePath()));
  // Without this the 7 would be read from memory and say nothing about what quit wrote.
  SaveAppService::ResetForTests();
  EXPECT_EQ(SaveAppService::GetDiamand(), 7);
}

TEST_F(DataHandlerTest, ASecondHubDestroysItselfWithoutLoadingAgain) {
  DataHandler* first = StartHub();
  SaveAppService::SetDiamand(5);
  // The file is spoiled after the first hub has loaded, so a second load could not give back the
  // 5.
  testing_saves::WriteAll(AppSavePath(), "not a save");
  // A handle is kept because the object is about to be destroyed; unlike a raw pointer it can
  // still be asked whether its target lives.
  const auto secondObject = GameObject::Create("Second")->GetHandle();
  secondObject->AddComponent<DataHandler>();
  EXPECT_EQ(DataHandler::Instance(), first);
  EXPECT_EQ(SaveAppService::GetDiamand(), 5);
  // The second hub's object is gone only after a frame has run.
  runner.RunFrames(1);
  EXPECT_FALSE(secondObject.IsAlive());
  EXPECT_EQ(DataHandler::Instance(), first);
}

TEST_F(DataHandlerTest, PuzzleProgressNeedsARecordAndItsPerPuzzleSave) {
  SaveBoard("three", 3);
  SaveBoard("gone", 1);
  // Drops the saves held in memory, so that removing the file of "gone" leaves a record without
  // its save.
  SaveGameService::ResetForTests();
  std::filesystem::remove(GameSavePath("gone"));
  SaveAppService::AddPlayedGame("normal", 1, "src", "zero", "p0", "url", 0, 0);
  // "zero" has a record and a file that loads but holds no pieces, so its progress must be 0 and
  // not a division by zero.
  testing_saves::WriteAll(GameSavePath("zero"), "{}");
  ASSERT_NE(SaveGameService::LoadSavedGameData("zero"), nullptr);

  struct Case {
    const char* pictureId;
    int percent;
  };
  const Case cases[] = {{"three", 75}, {"gone", 0}, {"never played", 0}, {"zero", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pictureId);
    EXPECT_EQ(DataHandler::GetPuzzleProgress(c.pictureId), c.percent);
  }
}

TEST_F(DataHandlerTest, PresetLookupsByIdTakeTheFirstMatch) {
  DataHandler* hub = StartHub();
  auto preset = [](const char* id, int rows, int columns) {
    auto object = std::make_shared<ScriptableObjects::PuzzleSettingsObject>();
    object->puzzleSettings.id = id;
    object->puzzleSettings.rows = rows;
    object->puzzleSettings.columns = columns;
    return object;
  };
  // The null entry still takes up an index, so "p400" is at 2 and "wide" at 4. The second "p36"
  // would give 64 pieces, 8 rows and index 3 if the last match won.
  hub->puzzleSettingsObjects = {preset("p36", 6, 6), nullptr, preset("p400", 20, 20),
                                preset("p36", 8, 8), preset("wide", 3, 5)};
  struct Case {
    const char* id;
    int count;
    int rows;
    int index;
  };
  // "wide" is 3 x 5, which tells rows from columns. An id that matches nothing gives 0 pieces, 0
  // rows and index -1.
  const Case cases[] = {{"p36", 36, 6, 0},
                        {"p400", 400, 20, 2},
                        {"wide", 15, 3, 4},
                        {"none", 0, 0, -1},
                        {"", 0, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(hub->GetPuzzlePicesesCountBySettingsID(c.id), c.count);
    EXPECT_EQ(hub->GetRowCount(c.id), c.rows);
    EXPECT_EQ(hub->GetPuzzleSettingsIndex(c.id), c.index);
  }
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
