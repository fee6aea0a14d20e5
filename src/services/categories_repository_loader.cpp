/*
 * Builds the repository in stages: a file is read whole, its text is parsed, the presets are
 * indexed by id, and then the categories are walked with their puzzles. LoadShipped passes through
 * LoadFile to LoadText, with a callback that supplies the pictures. The presets must be indexed
 * first, because puzzles name them by id and then share the preset objects. A refused puzzle or
 * category is logged and skipped, so the result can be partly filled or empty but the load itself
 * goes on.
 */
#include "services/categories_repository_loader.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/json_helpers.h"
#include "engine/render/image_codec.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "puzzle/geometry/edge_preset_loader.h"

namespace Veltrane::TesselonEngine::Repositories {

namespace {

using nlohmann::json;
using ScriptableObjects::CategoryObject;
using ScriptableObjects::PuzzleInfoObject;
using ScriptableObjects::PuzzleSettingsObject;
using PresetMap = std::map<std::string, std::shared_ptr<const PuzzleSettingsObject>, std::less<>>;

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  // Binary mode keeps picture bytes free of newline translation. A file that cannot be opened
  // gives no value, while an empty one gives an empty string.
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Null with `fault` set when the entry is refused.
std::shared_ptr<PuzzleInfoObject> ReadPuzzle(const json& entry, const PresetMap& presets,
                                             std::set<std::string>& ids,
                                             const CategoriesRepositoryLoader::PictureSource& pics,
                                             std::string& name, std::string& fault) {
  if (!entry.is_object()) {
    fault = "it is not a puzzle record";
    return nullptr;
  }
  auto puzzle = std::make_shared<PuzzleInfoObject>();
  if (!entry.contains("id") || !entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
    fault = "it has no id";
    return nullptr;
  }
  puzzle->Id = entry["id"].get<std::string>();
  // The caller passes in a label made from the position; from here on the messages name the puzzle
  // by its id instead.
  name = puzzle->Id;
  // The set spans all categories, so an id is unique in the whole catalogue. It is taken before
  // the remaining checks, so a puzzle refused further down still blocks a later one with the same
  // id.
  if (!ids.insert(puzzle->Id).second) {
    fault = "the id is already taken";
    return nullptr;
  }
  // A missing seed and an unusable one both end up without a value and are refused alike. No
  // default is put in, since another seed would mean another cut.
  const std::optional<int> seed =
      entry.contains("seed") ? engine::WholeInt(entry["seed"]) : std::nullopt;
  if (!seed) {
    fault = "its seed is not a whole number that fits";
    return nullptr;
  }
  puzzle->Seed = *seed;
  if (!entry.contains("options") || !entry["options"].is_array()) {
    fault = "it has no list of difficulty presets";
    return nullptr;
  }
  for (const json& option : entry["options"]) {
    // A non-string option is looked up by its JSON text, so the number 12 would match a preset
    // whose id is "12".
    const std::string id = option.is_string() ? option.get<std::string>() : option.dump();
    auto found = presets.find(id);
    if (found == presets.end()) {
      // An unknown preset costs the puzzle that one option, not its place; a puzzle left with no
      // options still loads.
      engine::Log::Warning("Catalogue puzzle \"{0}\" leaves out the unknown difficulty preset {1}",
                           name, option.dump());
      continue;
    }
    puzzle->Options.push_back(found->second);
  }
  // The picture comes last, so no image is decoded for an entry already refused. An empty callback
  // yields a null texture and so refuses the puzzle.
  puzzle->PuzzleTexture = pics ? pics(puzzle->Id) : Model::PuzzleTexture();
  if (!puzzle->PuzzleTexture.IsAlive()) {
    fault = "its picture could not be loaded";
    return nullptr;
  }
  return puzzle;
}

}  // namespace

CategoriesRepository CategoriesRepositoryLoader::LoadText(
    std::string_view text, std::string_view source,
    const std::vector<ScriptableObjects::EdgeObject>& edges, const PictureSource& pictures) {
  CategoriesRepository repository;
  // With exceptions turned off, malformed text comes back as a discarded value. The checks below
  // run in order: on a const object, operator[] needs an existing key, so contains must come
  // first.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("categories") ||
      !root["categories"].is_array()) {
    engine::Log::Error("Catalogue in {0} is not a category list", source);
    return repository;
  }
  PresetMap presets;
  for (PuzzleSettingsObject& preset :
       ScriptableObjects::DifficultyPresetLoader::LoadText(text, source, edges)) {
    // The id is copied out before the preset is moved, because the order in which call arguments
    // are evaluated is not fixed. For a repeated id, emplace keeps the first preset.
    std::string id = preset.puzzleSettings.id;
    presets.emplace(std::move(id), std::make_shared<const PuzzleSettingsObject>(std::move(preset)));
  }

  std::set<std::string> puzzleIds;
  int categoryIndex = 0;
  for (const json& entry : root["categories"]) {
    // The index also counts refused categories, so "#2" is the third entry of the file.
    std::string categoryName = engine::Format("#{0}", categoryIndex++);
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      engine::Log::Error("Catalogue category \"{0}\" refused: it has no name", categoryName);
      continue;
    }
    auto category = std::make_shared<CategoryObject>();
    category->Name = entry["name"].get<std::string>();
    // A missing or non-array puzzle list is treated as an empty one, which gets the category
    // refused by the check after the loop.
    const json puzzles = entry.contains("puzzles") ? entry["puzzles"] : json();
    int puzzleIndex = 0;
    for (const json& puzzleEntry : puzzles.is_array() ? puzzles : json::array()) {
      std::string name = engine::Format("{0} #{1}", category->Name, puzzleIndex++);
      std::string fault;
      auto puzzle = ReadPuzzle(puzzleEntry, presets, puzzleIds, pictures, name, fault);
      if (puzzle == nullptr) {
        engine::Log::Error("Catalogue puzzle \"{0}\" refused: {1}", name, fault);
        continue;
      }
      category->Category.Puzzles.push_back(std::move(puzzle));
    }
    // Its widget shows its first puzzle, so an empty category cannot be shown.
    if (category->Category.Puzzles.empty()) {
      engine::Log::Error("Catalogue category \"{0}\" refused: it has no puzzles", category->Name);
      continue;
    }
    repository.categories.push_back(std::move(category));
  }
  return repository;
}

CategoriesRepository CategoriesRepositoryLoader::LoadFile(
    const std::filesystem::path& path, const std::vector<ScriptableObjects::EdgeObject>& edges,
    const PictureSource& pictures) {
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    engine::Log::Error("Catalogue not found at {0}", path.string());
    return {};
  }
  return LoadText(*text, path.string(), edges, pictures);
}

CategoriesRepository CategoriesRepositoryLoader::LoadShipped(
    const std::filesystem::path& pictureFolder) {
  const std::vector<ScriptableObjects::EdgeObject> edges =
      ScriptableObjects::EdgePresetLoader::LoadFile(Tools::AssetPath("puzzle/edge_presets.json"));
  return LoadFile(Tools::AssetPath("catalogue/catalogue.json"), edges,
                  [pictureFolder](const std::string& id) {
                    return LoadPicture(pictureFolder / (id + ".jpg"));
                  });
}

Model::PuzzleTexture CategoriesRepositoryLoader::LoadPicture(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadText(file);
  std::optional<engine::CpuImage> image;
  if (bytes) {
    // The span only borrows the bytes, which must outlive the decoding. A missing file and an
    // undecodable one meet in the same error below.
    image = engine::DecodeImage(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  }
  if (!image) {
    engine::Log::Error("Catalogue picture {0} could not be read", file.string());
    return {};
  }
  return engine::CreateTextureFromImage(*image, "Catalogue/" + file.stem().string());
}

}  // namespace Veltrane::TesselonEngine::Repositories
