/*
 * Maps screen points into a rect's local space by meeting the rect's plane with a ray along z, so
 * tilted rects work too; the containment test compares that local point with the rect.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* /*camera*/,
                                                              Vector2& local) {
  if (rect == nullptr) return false;
  // Cast a ray into the screen along +z and meet the rect's plane.
  Vector3 normal = rect->Rotation() * Vector3(0, 0, 1);
  Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
  Vector3 direction(0, 0, 1);
  float facing = Vector3::Dot(normal, direction);
  // An edge-on plane has no single meeting point, and the division below would blow up. `local` is
  // left unwritten on failure.
  if (std::fabs(facing) < 1e-6f) return false;
  // Distance along the ray: an unrotated rect at z = 5 has facing 1 and t = 5.
  float t = Vector3::Dot(normal, rect->Position() - origin) / facing;
  Vector3 hit = origin + direction * t;
  Vector3 p = rect->InverseTransformPoint(hit);
  local = {p.x, p.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  // Both the rect and the point are relative to the pivot, so they compare directly.
  Rect r = rect->GetRect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
