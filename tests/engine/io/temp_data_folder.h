/*
 * Ties a unique temporary directory to the lifetime of a test fixture. The directory is a member
 * of the fixture, so it exists before SetUp points DataFolder at it and is deleted only after
 * TearDown has cleared the override.
 */
#pragma once
// A fresh, empty data folder for one test, installed with DataFolder::Set and removed afterwards
// (with the override) when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/data_folder.h"

namespace engine::testing_io {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tesselon-io-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so it needs a mutable buffer,
    // and the pattern holds the real path afterwards.
    char* made = ::mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken away rights on the folder, which would block its removal. The error
    // code overloads keep failures from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same directory a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TempDataFolderTest : public ::testing::Test {
 protected:
  // A derived fixture with its own SetUp has to call this one first, before it uses the data
  // folder.
  void SetUp() override { DataFolder::Set(temp_.Path()); }
  void TearDown() override { DataFolder::ClearOverride(); }
  const std::filesystem::path& Root() const { return temp_.Path(); }

 private:
  TempFolder temp_;
};

}  // namespace engine::testing_io
