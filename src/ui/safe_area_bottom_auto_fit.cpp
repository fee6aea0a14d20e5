/*
 * Raises the rect's lower anchor to the safe area once at start, and does nothing without a
 * RectTransform.
 */
#include "ui/safe_area_bottom_auto_fit.h"

#include "engine/ui/rect_transform.h"
#include "ui/safe_area_fractions.h"

void SaveButtomAreaAutoFit::OnStarted() {
  if (engine::RectTransform* rect = GetRectTransform()) {
    rect->SetAnchorMin({0.0f, SafeAreaFractions().y});
  }
}
