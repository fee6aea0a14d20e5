/*
 * Gives save tests a data folder of their own and resets both save services around each test, so
 * nothing held from one test reaches the next. Tests derive from the fixture, build paths under
 * its root, and use the two helpers to plant or inspect raw file bytes without going through the
 * services.
 */
#pragma once
// A fresh data folder and empty save caches for each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/temp_data_folder.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Services::testing_saves {

class SavesTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
  }
  // Undoes SetUp in reverse: the services are reset while the base fixture is still in place.
  void TearDown() override {
    SaveAppService::ResetForTests();
    SaveGameService::ResetForTests();
    TempDataFolderTest::TearDown();
  }

  std::filesystem::path AppSavePath() const { return Root() / "AppData" / "AppData"; }
  std::filesystem::path GameSavePath(const std::string& name) const {
    return Root() / "SavedGames" / name;
  }
};

// A missing file gives an empty string, just like an empty one, so check existence separately when
// the difference matters.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates the parent folders first, since an output stream makes only the file. Old content is
// replaced, and binary mode keeps line ends as given.
inline void WriteAll(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace Veltrane::TesselonEngine::Services::testing_saves
