/*
 * Fits the rect to the safe area on both axes once at start: x 0.1 and width 0.8 give x anchors
 * 0.1 and 0.9.
 */
#include "ui/safe_area_canvas.h"

#include "engine/ui/rect_transform.h"
#include "ui/safe_area_fractions.h"

void CanvasSaveArea::OnStarted() {
  if (engine::RectTransform* rect = GetRectTransform()) {
    const engine::Rect f = SafeAreaFractions();
    rect->SetAnchors({f.x, f.y}, {f.x + f.width, f.y + f.height});
  }
}
