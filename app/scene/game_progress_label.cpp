/*
 * Polls the game panel every frame and compares its numbers with the last ones shown, which start
 * at -1 so that a first value of 0 still counts as a change.
 */
#include "app/scene/game_progress_label.h"

#include "engine/core/format.h"
#include "services/localization_text.h"

namespace TesselonApp {

void GameProgressLabel::OnFrame() {
  const auto* panel = gamePanel.Get();
  if (panel == nullptr) return;
  const int progress = panel->PuzzleProgress();
  if (progress != shownProgress_) {
    shownProgress_ = progress;
    Veltrane::TesselonEngine::Localization::LocalizedText::Show(progressText.Get(), "{0}%",
                                                                {std::to_string(progress)});
  }
  const int count = panel->TotalPiecesCount();
  if (count != shownCount_) {
    shownCount_ = count;
    if (count > 0) {
      Veltrane::TesselonEngine::Localization::LocalizedText::Show(
          pieceCountText.Get(), "{0} pieces", {std::to_string(count)});
    } else if (engine::Text* text = pieceCountText.Get()) {
      // Without pieces the label is blanked: the localization key, where the text has such a
      // component, is emptied before the text itself.
      if (auto* localized =
              text->GetComponent<Veltrane::TesselonEngine::Localization::LocalizedText>())
        localized->SetLocalizationKey("");
      text->SetText(std::string());
    }
  }
}

}  // namespace TesselonApp
