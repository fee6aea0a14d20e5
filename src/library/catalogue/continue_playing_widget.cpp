/*
 * Adds the progress text to the base widget, whose UpdateData still sets the picture, the preset
 * label and the icon size.
 */
#include "library/catalogue/continue_playing_widget.h"

#include "engine/core/format.h"

namespace Veltrane::TesselonEngine::Menu {

void ContinuePlayingWidget::UpdateData(
    std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle,
    std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> settings, int progress) {
  // The number is shown as given: 42 reads "42%".
  if (engine::Text* text = progressLabel.Get()) text->SetText(engine::Format("{0}%", progress));
  PlayRadomWidget::UpdateData(std::move(puzzle), std::move(settings));
}

}  // namespace Veltrane::TesselonEngine::Menu
