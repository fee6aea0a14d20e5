/*
 * Shifts the rect down once at creation: a screen height of 2000 with a safe area from 100 to 1900
 * gives a shift of 100.
 */
#include "ui/safe_area_top_adapter.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

void TopSafeAreaAdapter::OnCreated() {
  auto* rect = GetRectTransform();
  if (rect == nullptr) return;
  originalAnchoredPosition = rect->AnchoredPosition();
  const engine::Rect area = engine::Screen::SafeArea();
  const float above = static_cast<float>(engine::Screen::Height()) - (area.y + area.height);
  rect->SetAnchoredPosition({originalAnchoredPosition.x, originalAnchoredPosition.y - above});
}
