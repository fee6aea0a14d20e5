/*
 * Rebuilds the list of games to continue in two passes. Saves are first resolved to a puzzle, a
 * preset and a progress value; the results are then laid over a pool of widgets that is kept
 * between updates. The pool grows when there are more entries than widgets, and widgets left over
 * are switched off rather than destroyed.
 */
#include "library/catalogue/continue_playing_section.h"

#include "engine/core/log.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "library/catalogue/catalogue_saves.h"
#include "library/catalogue/continue_playing_widget.h"
#include "puzzle/geometry/puzzle_tools.h"
#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Menu {

void ContinuePlayingSection::UpdateWidget() {
  struct Entry {
    std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle;
    std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> settings;
    int progress = 0;
  };
  std::vector<Entry> entries;
  for (const auto& save : Services::SaveGameService::GetAllSavedGames()) {
    auto puzzle = FindSavedPuzzle(*save);
    if (puzzle == nullptr) continue;
    auto settings = FindOption(*puzzle, save->settingsId);
    if (settings == nullptr) {
      engine::Log::Warning(GameplayMenuController::kCorruptSaveWarning);
      Services::SaveGameService::DeleteSavedGameData(save->puzzleId, save->settingsId);
      continue;
    }
    // Progress depends on the preset's grid, so the preset has to be found first.
    const int progress = Tools::PuzzleTools::GetProgress(*save, settings->PuzzleSettings().columns,
                                                         settings->PuzzleSettings().rows);
    entries.push_back({std::move(puzzle), std::move(settings), progress});
  }
  // All are switched off first: with five widgets and three entries, the last loop turns three
  // back on and two stay hidden.
  for (const auto& widget : widgets) {
    if (ContinuePlayingWidget* w = widget.Get()) w->GetGameObject()->SetActive(false);
  }
  if (entries.empty()) {
    GetGameObject()->SetActive(false);
    return;
  }
  // An earlier update without entries may have switched the section off.
  GetGameObject()->SetActive(true);
  engine::RectTransform* parent = widgetsParent.Get();
  while (widgets.size() < entries.size() && parent != nullptr && continueWidgetPrefab.IsValid()) {
    engine::GameObject* copy = engine::Instantiate(continueWidgetPrefab, parent->GetGameObject());
    auto* widget = copy != nullptr ? copy->GetComponent<ContinuePlayingWidget>() : nullptr;
    // A copy without the component adds nothing to the pool, so going on would repeat this loop
    // without end.
    if (widget == nullptr) break;
    widgets.push_back(widget->HandleOf<ContinuePlayingWidget>());
  }
  // The pool can be smaller than the list if it could not grow; the entries beyond it are not
  // shown.
  for (size_t k = 0; k < entries.size() && k < widgets.size(); ++k) {
    ContinuePlayingWidget* widget = widgets[k].Get();
    if (widget == nullptr) continue;
    widget->GetGameObject()->SetActive(true);
    widget->UpdateData(entries[k].puzzle, entries[k].settings, entries[k].progress);
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
