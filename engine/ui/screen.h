#pragma once
// Screen: the size of the drawable area in pixels, its density and the safe area (the part not
// covered by notches or system bars; pixels, origin bottom-left). The app sets these on start and
// on every resize; tests set them directly. Root canvases follow every change at once.

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // The whole screen unless set otherwise after the last SetSize.
  static Rect SafeArea();

  // Resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);

  // Back to 1080 x 1920 at 160 dpi (tests).
  static void Reset();
};

}  // namespace engine
