#pragma once
// Camera: an orthographic view of the world for the sprite and line renderers. It looks down -z
// from its object's position; the visible height is 2 x orthographicSize world units and the
// width that times the screen's aspect. It draws the renderers whose object's layer is in its
// cullingMask. Main() is the first active, enabled camera in hierarchy order.
//
// Without a camera the world is seen as the overlay canvases see the screen: one world unit per
// screen pixel, origin bottom-left, every layer drawn.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  float orthographicSize = 5.0f;
  uint32_t cullingMask = kEverything;

  // Screen width / height (1 for an empty screen).
  static float Aspect();
  // The visible world size of this camera.
  float WorldHeight() const { return 2.0f * orthographicSize; }
  float WorldWidth() const { return WorldHeight() * Aspect(); }
  bool DrawsLayer(int layer) const;
  // World to clip space.
  Matrix4x4 ViewProjection() const;

  static Camera* Main();
  // What the world is drawn with: the main camera's view, else the screen in pixels.
  static Matrix4x4 MainViewProjection();
  static bool MainDrawsLayer(int layer);

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
};

}  // namespace engine
