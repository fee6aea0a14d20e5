/*
 * Fits the rect vertically once at start: a bottom of 0.05 and a height of 0.9 give y anchors 0.05
 * and 0.95.
 */
#include "ui/safe_area_auto_fit.h"

#include "engine/ui/rect_transform.h"
#include "ui/safe_area_fractions.h"

void SaveAreaAutoFit::OnStarted() {
  if (engine::RectTransform* rect = GetRectTransform()) {
    const engine::Rect f = SafeAreaFractions();
    rect->SetAnchors({0.0f, f.y}, {1.0f, f.y + f.height});
  }
}
