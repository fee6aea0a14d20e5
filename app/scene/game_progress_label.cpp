#include "app/scene/game_progress_label.h"

#include "engine/core/format.h"

namespace TesselonApp {

void GameProgressLabel::OnFrame() {
  const auto* panel = gamePanel.Get();
  if (panel == nullptr) return;
  const int progress = panel->PuzzleProgress();
  if (progress != shownProgress_) {
    shownProgress_ = progress;
    if (engine::Text* text = progressText.Get()) text->SetText(engine::Format("{0}%", progress));
  }
  const int count = panel->TotalPiecesCount();
  if (count != shownCount_) {
    shownCount_ = count;
    if (engine::Text* text = pieceCountText.Get())
      text->SetText(count > 0 ? engine::Format("{0} pieces", count) : std::string());
  }
}

}  // namespace TesselonApp
