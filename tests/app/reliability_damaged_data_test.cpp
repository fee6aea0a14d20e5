// Starting on a data folder a crash or a bad disk left behind: the app reaches the home screen,
// sets the damaged saves aside, and never takes a temporary for a save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_test_support.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace TesselonApp::testing {
namespace {

using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Services::SaveGameService;
namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using DamagedDataAppTest = AppTest;

TEST_F(DamagedDataAppTest, StartsOnDamagedSavesAndLeftoverTemporaries) {
  const fs::path root = data.Path();
  const std::string badApp = R"({"Diamand":1e999})";
  Put(root / "AppData" / "AppData", badApp);
  Put(root / "AppData" / ".AppData.tmp-424242-0", R"({"Diamand":5})");
  Put(root / "SavedGames" / "x", R"({"puzzleId":"x","saveTime":1e999})");
  Put(root / "SavedGames" / "#", R"({"puzzleId":"#","lastPuzzleProgress":-2147483648})");
  Put(root / "SavedGames" / ".#.tmp-424242-3", R"({"puzzleId":"#","lastPuzzleProgress":70})");
  Put(root / "SavedGames" / "deep", std::string(1'000'000, '['));

  ASSERT_TRUE(StartApp());
  ASSERT_TRUE(StepUntilMainScene());
  Step(kFramesPerSecond);

  EXPECT_FALSE(SaveGameService::LoadSavedGameData("x"));
  ASSERT_TRUE(SaveGameService::LoadSavedGameData("#"));
  EXPECT_EQ(SaveGameService::LoadSavedGameData("#")->lastPuzzleProgress, 0);
  EXPECT_FALSE(fs::exists(root / "SavedGames" / ".#.tmp-424242-3"));
  EXPECT_FALSE(fs::exists(root / "AppData" / ".AppData.tmp-424242-0"));
  // The first-start stars were written over the damaged app save, which was kept aside.
  EXPECT_EQ(Get(root / "AppData" / "AppData.unreadable"), badApp);
  EXPECT_TRUE(Get(root / "AppData" / "AppData").starts_with("{\"Diamand\":"));
  EXPECT_GE(SaveAppService::GetDiamand(), 0);
}

}  // namespace
}  // namespace TesselonApp::testing
