/*
 * Writes the given number into the label with a percent sign, so 42 shows "42%".
 */
#include "game/catalogue/puzzle_progress_widget.h"

#include "engine/core/format.h"

namespace Veltrane::TesselonEngine::Gameplay {

void PuzzleProgressWidget::SetValue(int value) {
  if (engine::Text* text = label.Get()) text->SetText(engine::Format("{0}%", value));
}

}  // namespace Veltrane::TesselonEngine::Gameplay
