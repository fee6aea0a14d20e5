#pragma once
// How the catalogue reads a per-puzzle save: saves of built-in games are named (and record their
// puzzle id as) "<puzzle id>-<settings id>"; a save whose puzzle id is a built-in puzzle's own id
// counts as well.

#include <memory>
#include <string_view>

#include "services/categories_repository.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Menu {

// The built-in puzzle a save belongs to, or null.
std::shared_ptr<ScriptableObjects::PuzzleInfoObject> FindSavedPuzzle(
    const Data::SavedGameData& save);
// The puzzle's option with this preset id, or null.
std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> FindOption(
    const ScriptableObjects::PuzzleInfoObject& puzzle, std::string_view settingsId);
// The catalogue of the scene's data hub, or null.
const Repositories::CategoriesRepository* Catalogue();

}  // namespace Veltrane::TesselonEngine::Menu
