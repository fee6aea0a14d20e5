#pragma once
// The built-in catalogue: categories of puzzles, each puzzle with its picture, the piece counts it
// offers and its cutting seed. Only the built-in catalogue menu and its gameplay canvas read it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/geometry/puzzle_texture.h"
#include "puzzle/geometry/scriptable_objects.h"

namespace Veltrane::TesselonEngine::ScriptableObjects {

class PuzzleInfoObject {
 public:
  std::string Id;
  Model::PuzzleTexture PuzzleTexture;
  std::vector<std::shared_ptr<const PuzzleSettingsObject>> Options;
  int Seed = 0;

  // The first option whose preset id is settingsId, else null.
  const PuzzleSettingsObject* FindSettings(std::string_view settingsId) const;

  // Authoring helpers. A new puzzle with the non-null options, a random seed and a new id.
  static std::shared_ptr<PuzzleInfoObject> Create(
      Model::PuzzleTexture texture,
      const std::vector<std::shared_ptr<const PuzzleSettingsObject>>& options);
  void ResetSeed();  // a random seed in [0, 2147483647)
  void ResetID();    // a new random identifier, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"
};

class Category {
 public:
  std::vector<std::shared_ptr<PuzzleInfoObject>> Puzzles;
};

class CategoryObject {
 public:
  std::string Name;  // the asset's own name
  ScriptableObjects::Category Category;
};

}  // namespace Veltrane::TesselonEngine::ScriptableObjects

namespace Veltrane::TesselonEngine::Repositories {

class CategoriesRepository {
 public:
  std::vector<std::shared_ptr<ScriptableObjects::CategoryObject>> categories;

  // Categories in list order, puzzles in list order: the first puzzle with this id, else null.
  std::shared_ptr<ScriptableObjects::PuzzleInfoObject> FindPuzzleInfoById(
      std::string_view id) const;
  // A uniformly random category, then a uniformly random puzzle of it; null when the drawn
  // category has no puzzles or there are no categories.
  std::shared_ptr<ScriptableObjects::PuzzleInfoObject> GetRandomPuzzleInfoObject() const;
};

}  // namespace Veltrane::TesselonEngine::Repositories
