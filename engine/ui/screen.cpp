/*
 * Keeps one process-wide record of screen size, density and safe area. A new size or density, or a
 * reset, is stored first and the root canvases are refreshed afterwards, while a new safe area is
 * only stored.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 160.0f;
  Rect safeArea{0, 0, 1080, 1920};
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::Width() {
  return State().width;
}
int Screen::Height() {
  return State().height;
}
float Screen::Dpi() {
  return State().dpi;
}
Rect Screen::SafeArea() {
  return State().safeArea;
}

void Screen::SetSize(int width, int height) {
  ScreenState& s = State();
  // Negative sizes become 0, so SetSize(-5, 100) stores 0 x 100.
  s.width = std::max(width, 0);
  s.height = std::max(height, 0);
  s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
  Canvas::RefreshRootCanvases();
}

void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
  Canvas::RefreshRootCanvases();
}

void Screen::SetSafeArea(Rect area) {
  State().safeArea = area;
}

void Screen::Reset() {
  State() = ScreenState{};
  Canvas::RefreshRootCanvases();
}

}  // namespace engine
