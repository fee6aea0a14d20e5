/*
 * Checks which folder DataFolder settles on from its override, the environment and the home
 * folder, when that folder is created, and which relative paths it accepts. The override, the app
 * id and the environment are shared by the whole process, so each test puts back what it changed:
 * ScopedEnv does it for variables, ClearOverride and SetAppId for the rest.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "temp_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_io::TempFolder;

// Sets or unsets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // A null value means unset. The old value is copied before the change, since setenv and unsetenv
  // may invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object.
  const char* name_;
  // Empty when the variable was not set at all, which is not the same as set to an empty string.
  // The destructor then unsets it again.
  std::optional<std::string> old_;
};

TEST(DataFolderTest, ResolvesOverrideThenEnvironmentThenXdgThenHome) {
  TempFolder temp;
  const fs::path home = temp.Path() / "home";
  const fs::path xdg = temp.Path() / "xdg";
  const fs::path env = temp.Path() / "env";
  const fs::path flag = temp.Path() / "flag";
  ScopedEnv homeVar("HOME", home.c_str());
  DataFolder::ClearOverride();

  {
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noEnv(DataFolder::kEnvironmentVariable, nullptr);
    EXPECT_EQ(DataFolder::Resolve(), home / ".local/share/tesselon");
    // This second guard on the same variable is destroyed first, so it restores "unset" before
    // noXdg restores the value from outside the test.
    ScopedEnv relativeXdg("XDG_DATA_HOME", "relative/xdg");  // ignored: not absolute
    EXPECT_EQ(DataFolder::Resolve(), home / ".local/share/tesselon");
  }
  ScopedEnv xdgVar("XDG_DATA_HOME", xdg.c_str());
  {
    ScopedEnv noEnv(DataFolder::kEnvironmentVariable, nullptr);
    EXPECT_EQ(DataFolder::Resolve(), xdg / "tesselon");
    DataFolder::SetAppId("other.app");
    EXPECT_EQ(DataFolder::Resolve(), xdg / "other.app");
    DataFolder::SetAppId(DataFolder::kDefaultAppId);
  }
  ScopedEnv envVar(DataFolder::kEnvironmentVariable, env.c_str());
  EXPECT_EQ(DataFolder::Resolve(), env);
  DataFolder::Set(flag);
  EXPECT_EQ(DataFolder::Resolve(), flag);
  // Dropping the override brings the environment's folder back, so Set hides the lower choices
  // without replacing them.
  DataFolder::ClearOverride();
  EXPECT_EQ(DataFolder::Resolve(), env);
}

TEST(DataFolderTest, RootCreatesTheFolderOnFirstUse) {
  TempFolder temp;
  const fs::path root = temp.Path() / "a" / "b";
  DataFolder::Set(root);
  // Set only records the path; the call to Root below is what makes both missing levels, a and b.
  EXPECT_FALSE(fs::exists(root));
  EXPECT_EQ(DataFolder::Root(), root);
  EXPECT_TRUE(fs::is_directory(root));
  EXPECT_EQ(DataFolder::Path("saves/game.json"), root / "saves/game.json");
  EXPECT_EQ(DataFolder::Path(""), root);
  DataFolder::ClearOverride();
}

TEST(DataFolderTest, PathRefusesEveryEscape) {
  TempFolder temp;
  DataFolder::Set(temp.Path());
  struct Case {
    const char* relative;
    bool allowed;
  };
  // Whole path components decide, not the characters: "a..b/..c" has no component equal to "..",
  // so it passes. "a/b/../c" is refused even though it would come out as a/c, inside the folder.
  const Case cases[] = {
      {"prefs.json", true},   {"a/b/c.txt", true}, {"./a", true},   {"a..b/..c", true},
      {"/etc/passwd", false}, {"..", false},       {"../x", false}, {"a/../../x", false},
      {"a/..", false},        {"a/b/../c", false}, {"//x", false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    std::optional<fs::path> path = DataFolder::Path(c.relative);
    EXPECT_EQ(path.has_value(), c.allowed) << c.relative;
    if (!c.allowed) {
      EXPECT_TRUE(log.Contains(
          LogLevel::Error, std::string("DataFolder: refused a path outside the data folder: \"") +
                               c.relative + "\""))
          << c.relative;
    }
  }
  // The explicit length of 3 keeps the zero byte in the view. Built from the bare literal it would
  // end after "a" and be an ordinary name.
  EXPECT_FALSE(DataFolder::Path(std::string_view("a\0b", 3)).has_value());
  DataFolder::ClearOverride();
}

}  // namespace
}  // namespace engine
