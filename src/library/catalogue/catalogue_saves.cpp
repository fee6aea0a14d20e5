/*
 * Leads from a save record back to the catalogue objects it belongs to. FindSavedPuzzle asks the
 * data hub for the catalogue on each call, and FindOption then searches the options of the puzzle
 * it found.
 */
#include "library/catalogue/catalogue_saves.h"

#include <string>

#include "services/data_handler.h"

namespace Veltrane::TesselonEngine::Menu {

const Repositories::CategoriesRepository* Catalogue() {
  const Services::DataHandler* hub = Services::DataHandler::Instance();
  return hub != nullptr ? hub->CategoryRepository() : nullptr;
}

std::shared_ptr<ScriptableObjects::PuzzleInfoObject> FindSavedPuzzle(
    const Data::SavedGameData& save) {
  const Repositories::CategoriesRepository* catalogue = Catalogue();
  if (catalogue == nullptr) return nullptr;
  const std::string& id = save.puzzleId;
  const std::string suffix = "-" + save.settingsId;
  // The id must be longer than the suffix, so the part looked up is not empty: "cat-12" with
  // settings id "12" looks up "cat".
  if (id.size() > suffix.size() &&
      id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0) {
    if (auto puzzle = catalogue->FindPuzzleInfoById(id.substr(0, id.size() - suffix.size())))
      return puzzle;
  }
  // Also reached when the shortened id matches no puzzle.
  return catalogue->FindPuzzleInfoById(id);
}

std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> FindOption(
    const ScriptableObjects::PuzzleInfoObject& puzzle, std::string_view settingsId) {
  for (const auto& option : puzzle.Options) {
    if (option != nullptr && option->PuzzleSettings().id == settingsId) return option;
  }
  return nullptr;
}

}  // namespace Veltrane::TesselonEngine::Menu
