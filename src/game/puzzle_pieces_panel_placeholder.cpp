#include "game/puzzle_pieces_panel_placeholder.h"

#include "engine/core/object.h"

namespace Veltrane::TesselonEngine::Gameplay {

void PuzzlePiecesPanelPlaceholder::OnCreated() {
  if (engine::RectTransform* rt = GetRectTransform())
    rectTransform = rt->HandleOf<engine::RectTransform>();
}

engine::RectTransform* PuzzlePiecesPanelPlaceholder::Rect() const {
  // It may be sized before its object has been active (and so before OnCreated).
  if (engine::RectTransform* rt = rectTransform.Get()) return rt;
  return GetRectTransform();
}

void PuzzlePiecesPanelPlaceholder::SetSize(float size) {
  if (engine::RectTransform* rt = Rect()) rt->SetSizeDelta({size, size});
}

void PuzzlePiecesPanelPlaceholder::SetActive(bool active) {
  GetGameObject()->SetActive(active);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
