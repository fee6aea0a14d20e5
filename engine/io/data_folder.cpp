/*
 * Works out the data folder from process-wide settings and the environment, and checks relative
 * paths before joining them to it. The calls build on each other: Resolve only computes, Root also
 * creates the folder, and Path checks its argument before it asks Root. The settings sit behind
 * one mutex and are copied out, so no lock is held while the environment or the disk is consulted.
 */
#include "engine/io/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

struct FolderState {
  std::mutex mutex;
  std::string appId = DataFolder::kDefaultAppId;
  std::filesystem::path override;
};

FolderState& State() {
  // Built on first use, so it also works when called from another static object's constructor.
  static FolderState state;
  return state;
}

// An unset variable and an empty one both give "", so callers treat them alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::filesystem::path HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  // The entry points to storage owned by the C library; returning a path copies the text out of
  // it.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

void DataFolder::SetAppId(std::string appId) {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  s.appId = appId.empty() ? std::string(kDefaultAppId) : std::move(appId);
}

std::string DataFolder::AppId() {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  return s.appId;
}

void DataFolder::Set(std::filesystem::path folder) {
  FolderState& s = State();
  std::lock_guard lock(s.mutex);
  s.override = std::move(folder);
}

std::filesystem::path DataFolder::Resolve() {
  std::filesystem::path override;
  std::string appId;
  {
    FolderState& s = State();
    std::lock_guard lock(s.mutex);
    override = s.override;
    appId = s.appId;
  }
  if (!override.empty()) return override;
  if (std::string env = Environment(kEnvironmentVariable); !env.empty()) return env;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (std::filesystem::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) {
    return xdg / appId;
  }
  return HomeFolder() / ".local" / "share" / appId;
}

std::filesystem::path DataFolder::Root() {
  std::filesystem::path root = Resolve();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    std::filesystem::create_directories(root, ec);
    if (ec) Log::Error("DataFolder: cannot create {0}: {1}", root.string(), ec.message());
  }
  return root;
}

// Looks at the text alone and not at the disk. Whole components are compared, so "a..b" passes,
// while "a/../b" is refused although it would stay inside.
bool DataFolder::IsSafeRelativePath(std::string_view relative) {
  if (relative.find('\0') != std::string_view::npos) return false;
  std::filesystem::path path(relative);
  // Joining an absolute path to the root would discard the root.
  if (path.is_absolute() || path.has_root_path()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::filesystem::path> DataFolder::Path(std::string_view relative) {
  if (!IsSafeRelativePath(relative)) {
    Log::Error("DataFolder: refused a path outside the data folder: \"{0}\"", relative);
    return std::nullopt;
  }
  std::filesystem::path root = Root();
  if (relative.empty()) return root;
  return root / std::filesystem::path(relative);
}

}  // namespace engine
