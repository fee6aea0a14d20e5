#pragma once
// One hit of a pointer raycast. Handles, so a result kept in pointer data never dangles.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Component> graphic;  // a Graphic (see GetGraphic)
  Handle<Component> module;   // the GraphicRaycaster that found it
  int sortOrder = 0;          // the effective sort order of the graphic's canvas
  int depth = 0;              // walk order within the raycaster's canvas; larger is on top
  float distance = 0;         // screen-space canvases: always 0
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool IsValid() const { return gameObject.IsAlive(); }
  GameObject* GetGameObject() const { return gameObject.Get(); }
  Graphic* GetGraphic() const;
  GraphicRaycaster* GetModule() const;
};

}  // namespace engine
