/*
 * Resolves an asset's path from the TESSELON_ASSETS variable, else from an assets folder beside or
 * above the executable, else from the current directory.
 */
#include "puzzle/geometry/asset_path.h"

#include <cstdlib>
#include <system_error>

namespace Veltrane::TesselonEngine::Tools {

std::filesystem::path AssetPath(std::string_view relative) {
  namespace fs = std::filesystem;
  const fs::path rel(relative);
  // An empty variable counts as unset. A set one wins without a check that the file exists.
  if (const char* root = std::getenv("TESSELON_ASSETS"); root != nullptr && *root != '\0') {
    return fs::path(root) / rel;
  }
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  // Tries the executable's folder and up to four parents: /opt/game/bin/run looks in
  // /opt/game/bin/assets, then /opt/game/assets.
  for (int up = 0; !error && !folder.empty() && up <= 4; ++up) {
    fs::path candidate = folder / "assets" / rel;
    if (fs::exists(candidate, error)) return candidate;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return fs::current_path(error) / "assets" / rel;
}

}  // namespace Veltrane::TesselonEngine::Tools
