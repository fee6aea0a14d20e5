// Writers killed at random moments: after each kill every save is a complete version, the old one
// or a newer one, it loads, and no unfinished temporary is read.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/save_test_support.h"

namespace Veltrane::TesselonEngine::Services {
namespace {

using testing_saves::SavesTest;
using SaveCrashTrialTest = SavesTest;

// Every varying value follows from the version, so a file mixed from two versions betrays itself.
// Version 100 has a snap count of 0 and 100 % 37 = 26 pieces on the board; the others stay in
// state None and are not saved.
BoardSaveSnapshot Board(int64_t version) {
  BoardSaveSnapshot board;
  board.puzzleId = "P";
  board.settingsId = "36";
  board.rows = 6;
  board.columns = 6;
  board.totalGameTimeMilliseconds = version;
  board.curUsedAutoSnapCount = static_cast<int32_t>(version % 50);
  for (int i = 0; i < 36; ++i) {
    BoardSavePiece piece;
    piece.Location = {i % 6, i / 6};
    piece.State =
        i < version % 37 ? Gameplay::PuzzlePieceState::Board : Gameplay::PuzzlePieceState::None;
    board.PuzzlePieces.push_back(piece);
  }
  return board;
}

// Writes newer and newer versions of both saves until it is killed.
[[noreturn]] void WriteForever(int64_t from) {
  engine::Log::SetStderrEnabled(false);
  for (int64_t version = from;; ++version) {
    // The game goes first and the balance second, so a kill between them leaves the balance one
    // version behind; the test therefore checks each against its own last value.
    SaveGameService::SaveGame(Board(version), 0);
    SaveAppService::SetDiamand(static_cast<int32_t>(version));
    SaveAppService::SaveAppData();
  }
}

TEST_F(SaveCrashTrialTest, EverySaveIsAnOldOrNewCompleteVersionAfterAKill) {
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
  int64_t lastGame = 0;
  int32_t lastBalance = 0;
  int killedMidWrite = 0;  // temporaries found left behind
  // More on request: TESSELON_CRASH_TRIALS=3000.
  const char* asked = std::getenv("TESSELON_CRASH_TRIALS");
  // Text that is not a number becomes 0 in atoi and is raised to one trial.
  const int kTrials = asked != nullptr ? std::max(1, std::atoi(asked)) : 30;
  for (int trial = 0; trial < kTrials; ++trial) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Starting above the last version seen makes any newer file recognisable by its number.
    if (child == 0) WriteForever(lastGame + 1);
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end also makes sure it writes nothing more while the files are read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // The temporaries must be counted here, because Init below deletes them.
    for (const char* folder : {"SavedGames", "AppData"}) {
      if (!std::filesystem::is_directory(Root() / folder)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(Root() / folder))
        if (engine::IsAtomicTemporaryName(entry.path().filename().string())) ++killedMidWrite;
    }

    // Without the reset the parent would answer from the memory of the previous trial instead of
    // the files.
    SaveGameService::ResetForTests();
    SaveAppService::ResetForTests();
    engine::LogCapture log;
    SaveGameService::Init();
    const auto save = SaveGameService::LoadSavedGameData("P");
    // Early kills may come before the first save exists; once one was seen, it must never vanish.
    if (lastGame > 0) {
      ASSERT_TRUE(save) << "trial " << trial;
    }
    if (save) {
      EXPECT_GE(save->saveTime, lastGame) << "trial " << trial;
      EXPECT_EQ(save->autoSnapCount, save->saveTime % 50) << "trial " << trial;
      EXPECT_EQ(static_cast<int64_t>(save->data.size()), save->saveTime % 37) << "trial " << trial;
      lastGame = save->saveTime;
    }
    const int32_t balance = SaveAppService::GetDiamand();
    EXPECT_GE(balance, lastBalance) << "trial " << trial;
    lastBalance = balance;
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << "trial " << trial;
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << "trial " << trial;
    for (const auto& entry : std::filesystem::directory_iterator(Root() / "SavedGames"))
      EXPECT_EQ(entry.path().filename(), "P") << "trial " << trial;
  }
  // If every kill came before the first save, the checks above would pass without having tested
  // anything.
  EXPECT_GT(lastGame, 0);  // the writers got somewhere
  RecordProperty("trials", kTrials);
  RecordProperty("killedMidWrite", killedMidWrite);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Services
