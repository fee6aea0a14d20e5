#pragma once
// GraphicRaycaster: finds the graphics of its canvas under a screen point. It sits on a Canvas's
// object and covers that canvas and the nested canvases below that have no raycaster of their
// own. A graphic is hit when it is active and enabled, a raycast target, its groups block
// raycasts, the point is inside its rect and every clip region above it accepts the point.
// Results come top-most first: higher sort order, then later in the hierarchy.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Component {
 public:
  GraphicRaycaster() = default;

  // Appends this raycaster's hits to `out` (not sorted with what is already there). Nothing while
  // the raycaster is disabled or has no canvas.
  void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out);

  Canvas* GetCanvas() const;

  // Top-most first, across raycasters: sort order, then hierarchy order.
  static void SortResults(std::vector<RaycastResult>& results);

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
};

}  // namespace engine
