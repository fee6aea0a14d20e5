// The built-in catalogue: lookups by id in list order, random picks, and the authoring helpers.

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "services/categories_repository.h"

namespace Veltrane::TesselonEngine::Repositories {
namespace {

using ScriptableObjects::CategoryObject;
using ScriptableObjects::PuzzleInfoObject;
using ScriptableObjects::PuzzleSettingsObject;

// Builds small catalogues in memory and checks what the repository and its puzzle objects answer.
// The three helpers make a puzzle, a category and a preset with little more than an id or a name,
// and the tests put null entries and repeated ids between them to pin down the search order.
std::shared_ptr<PuzzleInfoObject> Puzzle(const std::string& id) {
  auto puzzle = std::make_shared<PuzzleInfoObject>();
  puzzle->Id = id;
  return puzzle;
}

std::shared_ptr<CategoryObject> Category(const std::string& name,
                                         std::vector<std::shared_ptr<PuzzleInfoObject>> puzzles) {
  auto category = std::make_shared<CategoryObject>();
  category->Name = name;
  category->Category.Puzzles = std::move(puzzles);
  return category;
}

std::shared_ptr<const PuzzleSettingsObject> Preset(const std::string& id) {
  auto preset = std::make_shared<PuzzleSettingsObject>();
  preset->puzzleSettings.id = id;
  return preset;
}

TEST(CategoriesRepositoryTest, FindPuzzleInfoByIdTakesTheFirstInCategoryThenPuzzleOrder) {
  auto early = Puzzle("twin");
  CategoriesRepository repository;
  // "twin" appears in both categories, and a null category and a null puzzle lie on the way to
  // "whale", so the search has to step over both.
  repository.categories = {Category("Animals", {Puzzle("cat"), early}), nullptr,
                           Category("Sea", {nullptr, Puzzle("twin"), Puzzle("whale")})};
  EXPECT_EQ(repository.FindPuzzleInfoById("twin"), early);
  EXPECT_EQ(repository.FindPuzzleInfoById("whale")->Id, "whale");
  EXPECT_EQ(repository.FindPuzzleInfoById("dog"), nullptr);
  EXPECT_EQ(repository.FindPuzzleInfoById(""), nullptr);
}

TEST(CategoriesRepositoryTest, RandomPickReachesEveryPuzzleAndNothingFromAnEmptyCatalogue) {
  CategoriesRepository repository;
  EXPECT_EQ(repository.GetRandomPuzzleInfoObject(), nullptr);
  // A category without puzzles gives the same null result as a catalogue without categories.
  repository.categories = {Category("Empty", {})};
  EXPECT_EQ(repository.GetRandomPuzzleInfoObject(), nullptr);

  repository.categories = {Category("A", {Puzzle("a1"), Puzzle("a2")}),
                           Category("B", {Puzzle("b1")})};
  // A fixed seed makes the 400 picks the same on every run, so the bounds below can't fail by
  // chance.
  engine::Random::InitState(3);
  std::set<std::string> seen;
  int fromB = 0;
  for (int i = 0; i < 400; ++i) {
    auto puzzle = repository.GetRandomPuzzleInfoObject();
    ASSERT_NE(puzzle, nullptr);
    seen.insert(puzzle->Id);
    // The comparison adds 1 for a match and 0 otherwise.
    fromB += puzzle->Id == "b1";
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a1", "a2", "b1"}));
  // Category first: the lone puzzle of B comes up about half the time, not a third.
  EXPECT_GT(fromB, 150);
  EXPECT_LT(fromB, 250);
}

TEST(CategoriesRepositoryTest, FindSettingsAndTheAuthoringHelpers) {
  auto first = Preset("p36");
  auto info = PuzzleInfoObject::Create({}, {nullptr, first, Preset("p64"), Preset("p36")});
  ASSERT_EQ(info->Options.size(), 3u);  // the null option is dropped
  // Two presets share the id "p36", so the address is compared to show that the first one is
  // found.
  EXPECT_EQ(info->FindSettings("p36"), first.get());
  EXPECT_EQ(info->FindSettings("p64")->puzzleSettings.id, "p64");
  EXPECT_EQ(info->FindSettings("p400"), nullptr);

  // The fixed 4 and the [89ab] digit are the version and variant marks of a random UUID.
  const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  EXPECT_TRUE(std::regex_match(info->Id, guid)) << info->Id;
  std::set<std::string> ids{info->Id};
  for (int i = 0; i < 20; ++i) {
    info->ResetID();
    ids.insert(info->Id);
    info->ResetSeed();
    EXPECT_GE(info->Seed, 0);
    EXPECT_LT(info->Seed, 2147483647);
  }
  // The first id plus 20 resets: the set drops repeats, so 21 entries mean that no id came twice.
  EXPECT_EQ(ids.size(), 21u);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Repositories
