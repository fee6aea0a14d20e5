/*
 * Turns the padded local rect into an axis-aligned screen rect, computed afresh on each call, and
 * tests pointer hits against that same rect.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

Rect RectMask::ScreenClipRect() const {
  auto* rt = GetRectTransform();
  if (rt == nullptr) return {};
  Rect r = rt->GetRect();
  float x0 = r.xMin() + padding_.x, y0 = r.yMin() + padding_.y;
  // Padding wider than the rect collapses it to zero size instead of inverting it: xMin 0, xMax
  // 100, left 70 and right 50 give x0 = 70 and x1 = max(50, 70) = 70.
  float x1 = std::max(r.xMax() - padding_.z, x0), y1 = std::max(r.yMax() - padding_.w, y0);
  // A canvas's world space is screen pixels; a rotated mask clips to its
  // bounds.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vector2 corner : {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}}) {
    Vector2 p = rt->TransformPoint(corner).XY();
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

bool RectMask::IsRaycastLocationValid(Vector2 p) const {
  // A disabled mask refuses no hits.
  if (!IsActiveAndEnabled()) return true;
  Rect r = ScreenClipRect();
  return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine
