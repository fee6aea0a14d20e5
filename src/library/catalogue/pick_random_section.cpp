/*
 * Offers random puzzles at presets the player has no save for. Each update builds a working list
 * of puzzles with their options, strikes out the saved ones, and draws from what remains. Every
 * offer uses up one option, so the same puzzle and option entry is not drawn twice in an update.
 * Widgets from earlier updates are switched off first and reused slot by slot.
 */
#include "library/catalogue/pick_random_section.h"

#include <memory>
#include <utility>

#include "engine/core/random.h"
#include "library/catalogue/catalogue_saves.h"
#include "library/catalogue/play_radom_widget.h"
#include "services/save_game_service.h"
#include "ui/internal_app_settings.h"

namespace Veltrane::TesselonEngine::Menu {

void PickRandomSection::UpdateWidget() {
  using Options = std::vector<std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject>>;
  // In catalogue order, so one seed draws the same offers.
  std::vector<std::pair<std::shared_ptr<ScriptableObjects::PuzzleInfoObject>, Options>> map;
  if (const Repositories::CategoriesRepository* catalogue = Catalogue()) {
    for (const auto& category : catalogue->categories) {
      if (category == nullptr) continue;
      for (const auto& puzzle : category->Category.Puzzles) {
        // The options are copied, so striking them out below leaves the catalogue's own list as it
        // is.
        if (puzzle != nullptr) map.emplace_back(puzzle, puzzle->Options);
      }
    }
  }
  for (const auto& save : Services::SaveGameService::GetAllSavedGames()) {
    auto puzzle = FindSavedPuzzle(*save);
    if (puzzle == nullptr) continue;
    for (auto it = map.begin(); it != map.end(); ++it) {
      // This compares pointers, not ids, so it relies on the lookup returning the same object the
      // catalogue lists.
      if (it->first != puzzle) continue;
      std::erase_if(it->second, [&](const auto& option) {
        return option == nullptr || option->PuzzleSettings().id == save->settingsId;
      });
      // Erasing makes the iterator invalid; the break that follows keeps the loop from using it
      // again.
      if (it->second.empty()) map.erase(it);
      break;
    }
  }
  // Puzzles listed without options have not been removed if they have no save. They must go,
  // because the draw below takes options.front().
  std::erase_if(map, [](const auto& entry) { return entry.second.empty(); });

  for (const auto& widget : widgets) {
    if (PlayRadomWidget* w = widget.Get()) w->GetGameObject()->SetActive(false);
  }
  if (map.empty()) {
    GetGameObject()->SetActive(false);
    return;
  }
  GetGameObject()->SetActive(true);
  engine::RectTransform* parent = widgetsParent.Get();
  const int count = Tools::Settings::InternalAppSettings::HomeTabRandomPuzzleCount;
  for (int k = 0; k < count && !map.empty(); ++k) {
    // The range shrinks with the list, so a puzzle whose options are used up cannot be picked.
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(map.size())));
    PlayRadomWidget* widget = k < static_cast<int>(widgets.size()) ? widgets[k].Get() : nullptr;
    if (widget == nullptr) {
      if (parent == nullptr || !playRandomPrefab.IsValid()) break;
      engine::GameObject* copy = engine::Instantiate(playRandomPrefab, parent->GetGameObject());
      widget = copy != nullptr ? copy->GetComponent<PlayRadomWidget>() : nullptr;
      if (widget == nullptr) break;
      // A slot whose widget is gone gets the new one in place, so slot k still belongs to offer k.
      if (k < static_cast<int>(widgets.size())) {
        widgets[k] = widget->HandleOf<PlayRadomWidget>();
      } else {
        widgets.push_back(widget->HandleOf<PlayRadomWidget>());
      }
    }
    widget->GetGameObject()->SetActive(true);
    auto& [puzzle, options] = map[pick];
    // Options are offered in their listed order: a puzzle with two left gives the first on one
    // draw and the second on a later one, then leaves the list.
    widget->UpdateData(puzzle, options.front());
    options.erase(options.begin());
    // This comes last because puzzle and options refer into the entry being erased.
    if (options.empty()) map.erase(map.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
