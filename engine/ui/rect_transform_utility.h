#pragma once
// Screen <-> rect conversions. Screen points are pixels with the origin at the bottom-left and y
// up, as the input system reports them. Canvases render in screen space (a camera-mode canvas is
// drawn like an overlay), so a canvas's world space is screen pixels and `camera` changes nothing.

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

class RectTransformUtility {
 public:
  // Where the screen point lands in `rect`'s local space (relative to its pivot). False when the
  // rect's plane is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& local);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                 Vector2& local) {
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local);
  }
  // Edges count as inside.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    (void)camera;
    return {world.x, world.y};
  }
};

}  // namespace engine
