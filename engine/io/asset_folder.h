#pragma once
// Where the shipped assets are, in this order:
//  1. $TESSELON_ASSETS when set (tests get it from CTest);
//  2. the first "assets" folder beside the executable or up to four folders above it (build
//     trees inside the source tree);
//  3. an install: "share/tesselon/assets" under the folder above the executable's (bin/);
//  4. the source tree the build was configured from (build trees elsewhere);
//  5. "assets" under the working folder.
// The folder is looked up on every call, so a test may point the variable elsewhere.

#include <filesystem>
#include <string_view>

namespace engine {

struct AssetSearch {
  std::filesystem::path environment;  // the variable's value; empty when unset
  std::filesystem::path executable;
  std::filesystem::path sourceAssets;  // empty when unknown
  std::filesystem::path workingFolder;
};

// The folder the rules above pick for these places.
std::filesystem::path FindAssetFolder(const AssetSearch& search);
// The rules above for this process.
std::filesystem::path AssetFolder();
// A file or folder below AssetFolder().
std::filesystem::path AssetPath(std::string_view relative);

}  // namespace engine
