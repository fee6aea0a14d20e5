/*
 * Works out the screen diagonal from pixels and density; picCount changes only when ChackPhoneType
 * runs.
 */
#include "ui/common_fit_utils.h"

#include <cmath>

#include "engine/ui/screen.h"

bool FitUtils::IsTablet() {
  const float dpi = engine::Screen::Dpi();
  if (dpi <= 0.0f) return false;
  const float w = static_cast<float>(engine::Screen::Width()) / dpi;
  const float h = static_cast<float>(engine::Screen::Height()) / dpi;
  // 1536 x 2048 at 264 dpi is about 9.7 inches, a tablet.
  return std::sqrt(w * w + h * h) >= 7.0f;
}

void FitUtils::ChackPhoneType() {
  picCount = IsTablet() ? 3 : 2;
}
