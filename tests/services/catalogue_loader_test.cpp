// The built-in catalogue file: what loads, in which order, and which entries are refused.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/edge_preset_loader.h"
#include "services/categories_repository_loader.h"

namespace {

using Veltrane::TesselonEngine::Repositories::CategoriesRepository;
using Veltrane::TesselonEngine::Repositories::CategoriesRepositoryLoader;
using Veltrane::TesselonEngine::ScriptableObjects::EdgeObject;

// Feeds short JSON catalogues to the loader and checks both the repository that comes back and the
// lines logged on the way. Load wraps a test's category list in a document that also defines two
// presets, and passes a picture source that makes a texture for each id, or an empty handle for
// the ids a test names as missing. The log capture is a fixture member, so it already listens when
// a test body starts, and tests that load more than once clear it in between. The last test runs
// the same loader over the shipped asset files.
class CatalogueLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Texture::DestroyAll(); }

  // Every puzzle has a picture except those named in `missing`.
  CategoriesRepositoryLoader::PictureSource Pictures(std::set<std::string> missing = {}) {
    // The set is captured by value because the returned function is called after this parameter is
    // gone.
    return [missing](const std::string& id) {
      if (missing.count(id) != 0) return engine::Handle<engine::Texture>();
      // The texture is named after the puzzle id, which lets a test check that a puzzle received
      // its own picture.
      return engine::Texture::Create(4, 2, engine::TextureFormat::RGB8, id);
    };
  }
  CategoriesRepository Load(const std::string& categories, std::set<std::string> missing = {}) {
    // The parts are joined as plain text, so `categories` must be one complete JSON value,
    // brackets included.
    const std::string text = R"({"version": 1, "presets": [
      {"id": "small", "rows": 2, "columns": 3, "edgeOptions": []},
      {"id": "large", "rows": 4, "columns": 4, "edgeOptions": []}],
      "categories": )" + categories +
                             "}";
    // `edges` stays empty here; both presets above list no edge options, so none has to be found.
    return CategoriesRepositoryLoader::LoadText(text, "test", edges, Pictures(missing));
  }

  std::vector<EdgeObject> edges;
  engine::LogCapture logs;
};

TEST_F(CatalogueLoaderTest, LoadsCategoriesPuzzlesSeedsAndPresetsInFileOrder) {
  const CategoriesRepository repository = Load(R"([
    {"name": "Nature", "puzzles": [
      {"id": "a", "seed": 7, "options": ["large", "small"]},
      {"id": "b", "seed": -3, "options": []}]},
    {"name": "Dreams", "puzzles": [{"id": "c", "seed": 0, "options": ["small"]}]}])");
  // ASSERT rather than EXPECT, since the lines below index into the list.
  ASSERT_EQ(repository.categories.size(), 2u);
  EXPECT_EQ(repository.categories[0]->Name, "Nature");
  EXPECT_EQ(repository.categories[1]->Name, "Dreams");
  const auto& a = *repository.categories[0]->Category.Puzzles.at(0);
  EXPECT_EQ(a.Id, "a");
  EXPECT_EQ(a.Seed, 7);
  ASSERT_EQ(a.Options.size(), 2u);
  // The puzzle's own order counts, "large" before "small", although the file defines "small"
  // first.
  EXPECT_EQ(a.Options[0]->PuzzleSettings().id, "large");
  // Three columns mark the 2 x 3 preset "small"; "large" has four.
  EXPECT_EQ(a.Options[1]->PuzzleSettings().columns, 3);
  ASSERT_NE(a.PuzzleTexture.Get(), nullptr);
  EXPECT_EQ(a.PuzzleTexture.Get()->Name(), "a");
  // A puzzle without presets is kept: its button just does nothing.
  EXPECT_TRUE(repository.categories[0]->Category.Puzzles.at(1)->Options.empty());
  // Compares pointers: the lookup returns the very object held in the category, not a copy.
  EXPECT_EQ(repository.FindPuzzleInfoById("c"), repository.categories[1]->Category.Puzzles[0]);
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Error).empty());
}

TEST_F(CatalogueLoaderTest, RefusesBadEntriesOneByOneWithALineNamingThem) {
  struct Case {
    const char* categories;
    const char* line;
  };
  // Each case sets one bad entry beside a good puzzle "ok". An entry without an id or name is
  // reported by its zero-based place: "N #0" is the first puzzle of category N, "#0" the first
  // category.
  const Case cases[] = {
      {R"([{"name": "N", "puzzles": [{"seed": 1, "options": []}, {"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue puzzle \"N #0\" refused: it has no id"},
      {R"([{"name": "N", "puzzles": [{"id": "ok", "seed": 1, "options": []}, {"id": "ok", "seed": 2, "options": []}]}])",
       "Catalogue puzzle \"ok\" refused: the id is already taken"},
      {R"([{"name": "N", "puzzles": [{"id": "x", "seed": 1.5, "options": []}, {"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue puzzle \"x\" refused: its seed is not a whole number that fits"},
      {R"([{"name": "N", "puzzles": [{"id": "x", "seed": 1}, {"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue puzzle \"x\" refused: it has no list of difficulty presets"},
      {R"([{"name": "N", "puzzles": [{"id": "gone", "seed": 1, "options": []}, {"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue puzzle \"gone\" refused: its picture could not be loaded"},
      {R"([{"puzzles": []}, {"name": "N", "puzzles": [{"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue category \"#0\" refused: it has no name"},
      {R"([{"name": "Empty", "puzzles": []}, {"name": "N", "puzzles": [{"id": "ok", "seed": 1, "options": []}]}])",
       "Catalogue category \"Empty\" refused: it has no puzzles"},
  };
  for (const Case& c : cases) {
    logs.Clear();
    // "gone" is without a picture in each case, but it matters only to the case that has a puzzle
    // of that id.
    const CategoriesRepository repository = Load(c.categories, {"gone"});
    SCOPED_TRACE(c.categories);
    // The whole list is compared, so a second error line for the same entry fails the case too.
    EXPECT_EQ(logs.Texts(engine::LogLevel::Error), std::vector<std::string>{c.line});
    // The good entry beside the bad one still loads.
    ASSERT_EQ(repository.categories.size(), 1u);
    ASSERT_EQ(repository.categories[0]->Category.Puzzles.size(), 1u);
    EXPECT_EQ(repository.categories[0]->Category.Puzzles[0]->Id, "ok");
  }
}

TEST_F(CatalogueLoaderTest, AnUnknownPresetIsLeftOutWithAWarningAndAWrongFileLoadsNothing) {
  // Load defines only "small" and "large", so "huge" names nothing; the puzzle itself is kept with
  // its one known preset.
  const CategoriesRepository repository =
      Load(R"([{"name": "N", "puzzles": [{"id": "a", "seed": 1, "options": ["huge", "small"]}]}])");
  ASSERT_EQ(repository.categories.size(), 1u);
  ASSERT_EQ(repository.categories[0]->Category.Puzzles[0]->Options.size(), 1u);
  EXPECT_TRUE(
      logs.Contains(engine::LogLevel::Warning,
                    "Catalogue puzzle \"a\" leaves out the unknown difficulty preset \"huge\""));

  logs.Clear();
  // This text is valid JSON of the wrong shape, so it is refused for its structure and not for a
  // parse error.
  EXPECT_TRUE(CategoriesRepositoryLoader::LoadText("[1, 2]", "x.json", edges, Pictures())
                  .categories.empty());
  EXPECT_EQ(logs.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Catalogue in x.json is not a category list"});
}

TEST_F(CatalogueLoaderTest, TheShippedCatalogueLoadsWholeWithEveryEdgePreset) {
  // The edge presets are loaded first because the catalogue loader takes them as an argument.
  const std::vector<EdgeObject> shippedEdges =
      Veltrane::TesselonEngine::ScriptableObjects::EdgePresetLoader::LoadFile(
          Veltrane::TesselonEngine::Tools::AssetPath("puzzle/edge_presets.json"));
  // The pictures are still made in memory, so this test covers the catalogue's data and not the
  // picture files.
  const CategoriesRepository repository = CategoriesRepositoryLoader::LoadFile(
      Veltrane::TesselonEngine::Tools::AssetPath("catalogue/catalogue.json"), shippedEdges,
      Pictures());
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Error).empty());
  // Warnings matter here as well: an unknown preset id only warns, so a misspelt one in the
  // shipped file would pass a check on errors alone.
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Warning).empty());
  ASSERT_GE(repository.categories.size(), 3u);
  for (const auto& category : repository.categories) {
    ASSERT_FALSE(category->Category.Puzzles.empty()) << category->Name;
    for (const auto& puzzle : category->Category.Puzzles) {
      EXPECT_FALSE(puzzle->Options.empty()) << puzzle->Id;
      for (const auto& option : puzzle->Options)
        EXPECT_FALSE(option->PuzzleSettings().edgeOptions.empty()) << puzzle->Id;
    }
  }
}

}  // namespace
