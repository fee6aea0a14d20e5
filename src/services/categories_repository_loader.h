#pragma once
// Reads the built-in catalogue (assets/catalogue/catalogue.json) into a CategoriesRepository.
// Puzzle ids and preset ids name the per-puzzle saves, so a shipped one never changes; the seed
// and the order of a preset's "edgeOptions" are part of every cut, so they never change either.
//
// File: {"version": 1,
//        "presets": [difficulty presets, as in assets/puzzle/difficulty_presets.json],
//        "categories": [{"name": shown name, "puzzles": [{"id": ..., "seed": whole number,
//                        "picture": {"theme": ..., "seed": ...}, "options": [preset ids]}]}]}
// The picture entry is what the build paints the puzzle's picture from ("<id>.jpg").
//
// Bad entries are refused one by one with an error line naming them; the rest still load.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/geometry/puzzle_texture.h"
#include "puzzle/geometry/scriptable_objects.h"
#include "services/categories_repository.h"

namespace Veltrane::TesselonEngine::Repositories {

class CategoriesRepositoryLoader {
 public:
  // The picture of a puzzle by its id; a null texture refuses the puzzle.
  using PictureSource = std::function<Model::PuzzleTexture(const std::string& puzzleId)>;

  static CategoriesRepository LoadText(std::string_view json, std::string_view source,
                                       const std::vector<ScriptableObjects::EdgeObject>& edges,
                                       const PictureSource& pictures);
  static CategoriesRepository LoadFile(const std::filesystem::path& path,
                                       const std::vector<ScriptableObjects::EdgeObject>& edges,
                                       const PictureSource& pictures);
  // The shipped catalogue with the shipped edge presets; pictures "<id>.jpg" from the folder.
  static CategoriesRepository LoadShipped(const std::filesystem::path& pictureFolder);
  // A texture of the image file, named after it; null (with an error line) when unreadable.
  static Model::PuzzleTexture LoadPicture(const std::filesystem::path& file);
};

}  // namespace Veltrane::TesselonEngine::Repositories
