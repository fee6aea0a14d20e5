#pragma once
// The folder every file of the game lives in. Resolution, first match wins:
//   1. an explicit Set (the app's --data-dir flag),
//   2. the environment variable TESSELON_DATA_DIR,
//   3. $XDG_DATA_HOME/<app id> when XDG_DATA_HOME is an absolute path,
//   4. ~/.local/share/<app id>.
// The folder is resolved on every call (tests switch it between cases) and created when Root() or
// Path() is asked for it. Relative paths that come from outside go through Path(), which refuses
// anything that could leave the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  static constexpr const char* kEnvironmentVariable = "TESSELON_DATA_DIR";
  static constexpr const char* kDefaultAppId = "tesselon";

  static void SetAppId(std::string appId);
  static std::string AppId();

  // An explicit folder that wins over the environment; an empty path removes the override.
  static void Set(std::filesystem::path folder);
  static void ClearOverride() { Set({}); }

  // Where the folder is, without creating it.
  static std::filesystem::path Resolve();
  // The folder, created if missing (a failure to create it is logged; the path is still returned
  // so that the writes that follow report their own errors).
  static std::filesystem::path Root();

  // Root() / relative, or nothing (with a log line) when relative is absolute or has a ".."
  // component. An empty relative path names the folder itself.
  static std::optional<std::filesystem::path> Path(std::string_view relative);

  static bool IsSafeRelativePath(std::string_view relative);
};

}  // namespace engine
