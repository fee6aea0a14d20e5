/*
 * Turns safe-area pixels into anchor fractions: on a screen 2000 high, a bottom of 100 becomes
 * 0.05.
 */
#include "ui/safe_area_fractions.h"

#include "engine/ui/screen.h"

engine::Rect SafeAreaFractions() {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  // Keeps the divisions below from dividing by zero.
  if (w <= 0.0f || h <= 0.0f) return {0, 0, 1, 1};
  const engine::Rect a = engine::Screen::SafeArea();
  return {a.x / w, a.y / h, a.width / w, a.height / h};
}
