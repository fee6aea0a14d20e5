/*
 * Finds the assets by testing candidate folders in a fixed order. AssetFolder collects the places
 * of the running process and FindAssetFolder decides from those alone, so the choice can be
 * exercised with made-up places.
 */
#include "engine/io/asset_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef TESSELON_SOURCE_ASSETS
#define TESSELON_SOURCE_ASSETS ""
#endif

namespace engine {

namespace fs = std::filesystem;

fs::path FindAssetFolder(const AssetSearch& search) {
  // Returned without checking that it exists, so a wrong value is not hidden by a later rule.
  if (!search.environment.empty()) return search.environment;
  std::error_code error;
  const fs::path bin = search.executable.parent_path();
  fs::path folder = bin;
  // Tests five folders at most. For /w/out/bin/app these are /w/out/bin, /w/out, /w and then /,
  // whose parent is itself, which ends the climb.
  for (int up = 0; !folder.empty() && up <= 4; ++up) {
    fs::path candidate = folder / "assets";
    if (fs::is_directory(candidate, error)) return candidate;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  if (!bin.empty()) {
    fs::path installed = bin.parent_path() / "share" / "tesselon" / "assets";
    if (fs::is_directory(installed, error)) return installed;
  }
  if (!search.sourceAssets.empty() && fs::is_directory(search.sourceAssets, error))
    return search.sourceAssets;
  return search.workingFolder / "assets";
}

fs::path AssetFolder() {
  AssetSearch search;
  if (const char* root = std::getenv("TESSELON_ASSETS"); root != nullptr && *root != '\0')
    search.environment = root;
  std::error_code error;
  search.executable = fs::read_symlink("/proc/self/exe", error);
  search.sourceAssets = TESSELON_SOURCE_ASSETS;
  search.workingFolder = fs::current_path(error);
  return FindAssetFolder(search);
}

fs::path AssetPath(std::string_view relative) {
  return AssetFolder() / fs::path(relative);
}

}  // namespace engine
