#pragma once
// IClipRegion: a component that limits where its object and everything below it can be hit (a
// rect mask). The raycaster asks every enabled clip region on a graphic's object and ancestors.

#include "engine/core/math.h"

namespace engine {

class IClipRegion {
 public:
  virtual ~IClipRegion() = default;
  // `screenPoint`: pixels, origin bottom-left.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
