/*
 * Lays out small folder trees under a temporary root, describes them in an AssetSearch and checks
 * which folder FindAssetFolder returns. A second test asks AssetPath for a file of the real build,
 * with the environment variable out of the way.
 */
#include "engine/io/asset_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "temp_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_io::TempFolder;

// Each case lays out a few folders under a fresh root and asks where the assets are.
TEST(AssetFolderTest, PicksTheFirstPlaceThatHasThem) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;  // made under the root
    std::string environment, executable, source;
    std::string expected;
  };
  // The cases also tell where existence matters. The folder named by the variable is never made,
  // yet it beats repo/assets, which is there. In the last case gone/assets is missing, so the
  // answer falls through to work/assets, which is not made either.
  const Case cases[] = {
      {"the variable wins",
       {"repo/assets"},
       "elsewhere",
       "repo/build/app/tesselon",
       "",
       "elsewhere"},
      {"build tree inside the source",
       {"repo/assets", "repo/build/app"},
       "",
       "repo/build/app/tesselon",
       "repo/assets",
       "repo/assets"},
      {"an install",
       {"prefix/share/tesselon/assets", "prefix/bin"},
       "",
       "prefix/bin/tesselon",
       "",
       "prefix/share/tesselon/assets"},
      {"build tree outside the source",
       {"repo/assets", "out/a/b/c/d/e/app"},
       "",
       "out/a/b/c/d/e/app/tesselon",
       "repo/assets",
       "repo/assets"},
      {"nowhere: the working folder's", {"bin"}, "", "bin/tesselon", "gone/assets", "work/assets"},
  };
  for (const Case& c : cases) {
    TempFolder root;
    for (const std::string& f : c.folders)
      fs::create_directories(root.Path() / f);
    AssetSearch search;
    // An empty column leaves the field unset. Joining it to the root would give the root itself, a
    // real folder.
    if (!c.environment.empty()) search.environment = root.Path() / c.environment;
    search.executable = root.Path() / c.executable;
    if (!c.source.empty()) search.sourceAssets = root.Path() / c.source;
    search.workingFolder = root.Path() / "work";
    EXPECT_EQ(FindAssetFolder(search), root.Path() / c.expected) << c.what;
  }
}

TEST(AssetFolderTest, ThisBuildFindsTheShippedFilesWithoutTheVariable) {
  const char* before = std::getenv("TESSELON_ASSETS");
  // The value is copied because the pointer from getenv may not survive the unsetenv below.
  const std::string saved = before != nullptr ? before : "";
  unsetenv("TESSELON_ASSETS");
  const bool found = fs::exists(AssetPath("puzzle/edge_presets.json"));
  if (!saved.empty()) setenv("TESSELON_ASSETS", saved.c_str(), 1);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace engine
