#include "ui/safe_area_auto_fit.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace {

engine::RectTransform* RectOf(const engine::Component& c) {
  return dynamic_cast<engine::RectTransform*>(c.GetTransform());
}

// The safe area as fractions of the screen; the whole screen when it has no size.
engine::Rect SafeFractions() {
  const float w = static_cast<float>(engine::Screen::Width());
  const float h = static_cast<float>(engine::Screen::Height());
  if (w <= 0.0f || h <= 0.0f) return {0, 0, 1, 1};
  const engine::Rect a = engine::Screen::SafeArea();
  return {a.x / w, a.y / h, a.width / w, a.height / h};
}

}  // namespace

void SaveAreaAutoFit::OnStarted() {
  if (engine::RectTransform* rect = RectOf(*this)) {
    const engine::Rect f = SafeFractions();
    rect->SetAnchors({0.0f, f.y}, {1.0f, f.y + f.height});
  }
}
