#pragma once
// The board's view of the main camera. Canvases render in screen space, so a world point is the
// screen point itself at depth 0 (the near clip plane lies there too).

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Gameplay::BoardCamera {

inline engine::Vector3 ScreenToWorldPoint(engine::Vector2 screen) {
  return {screen.x, screen.y, 0.0f};
}

}  // namespace Veltrane::TesselonEngine::Gameplay::BoardCamera
