/*
 * Collects the graphics under a screen point and orders the hits. Raycast walks the canvas's
 * subtree depth-first, testing each graphic and appending a result that holds handles rather than
 * pointers. SortResults then orders results, possibly from several raycasters, by sort order and
 * place in the hierarchy. It breaks ties by position in the list, so it relies on receiving hits
 * in the order the walk appended them.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_region.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Climbs from the object itself to the root, and the first enabled clip region that refuses the
// point ends the search. With no clip region on the way, the point is accepted.
bool ClipAccepts(const GameObject* object, Vector2 screenPoint) {
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    for (IClipRegion* clip : o->GetComponents<IClipRegion>()) {
      auto* c = dynamic_cast<Component*>(clip);
      if (c != nullptr && !c->IsEnabled()) continue;
      if (!clip->IsRaycastLocationValid(screenPoint)) return false;
    }
  }
  return true;
}

// Depth-first in sibling order; subtrees of nested canvases with their own raycaster are left to
// that raycaster.
void Walk(GameObject* object, bool isTop, Vector2 screenPoint, GraphicRaycaster* module, int& depth,
          std::vector<RaycastResult>& out) {
  if (!object->ActiveInHierarchy()) return;
  if (!isTop && object->GetComponent<Canvas>() != nullptr &&
      object->GetComponent<GraphicRaycaster>() != nullptr)
    return;
  for (Graphic* g : object->GetComponents<Graphic>()) {
    // The number is taken before the filters, so a disabled or missed graphic still uses one up,
    // and a hit's depth does not change with the point tested.
    int d = depth++;
    if (!g->IsEnabled() || !g->RaycastTarget()) continue;
    if (!g->ContainsScreenPoint(screenPoint) || !g->IsRaycastLocationValid(screenPoint)) continue;
    if (!CanvasGroup::EffectiveBlocksRaycasts(object)) continue;
    if (!ClipAccepts(object, screenPoint)) continue;
    Canvas* canvas = g->GetCanvas();
    RaycastResult r;
    r.gameObject = object->GetHandle();
    r.graphic = g->GetHandle();
    r.module = module->GetHandle();
    r.sortOrder = canvas != nullptr ? canvas->EffectiveSortOrder() : 0;
    r.depth = d;
    r.screenPosition = screenPoint;
    r.worldPosition = Vector3(screenPoint.x, screenPoint.y, g->GetTransform()->Position().z);
    out.push_back(r);
  }
  for (int i = 0; i < object->ChildCount(); ++i)
    Walk(object->GetChild(i), false, screenPoint, module, depth, out);
}

// Sibling indices from the scene root down to `object`.
std::vector<int> HierarchyPath(const GameObject* object) {
  std::vector<int> path;
  for (const GameObject* o = object; o != nullptr; o = o->Parent())
    path.push_back(o->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

Graphic* RaycastResult::GetGraphic() const {
  return dynamic_cast<Graphic*>(graphic.Get());
}

GraphicRaycaster* RaycastResult::GetModule() const {
  return dynamic_cast<GraphicRaycaster*>(module.Get());
}

Canvas* GraphicRaycaster::GetCanvas() const {
  return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) {
  if (!IsActiveAndEnabled()) return;
  Canvas* canvas = GetCanvas();
  if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return;
  int depth = 0;
  Walk(GetGameObject(), true, screenPoint, this, depth, out);
}

void GraphicRaycaster::SortResults(std::vector<RaycastResult>& results) {
  struct Keyed {
    RaycastResult result;
    std::vector<int> path;
    size_t order;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(results.size());
  for (size_t i = 0; i < results.size(); ++i) {
    const GameObject* o = results[i].GetGameObject();
    keyed.push_back({results[i], o != nullptr ? HierarchyPath(o) : std::vector<int>{}, i});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // Paths compare lexicographically and the greater one comes first: {0, 2} beats {0, 1, 5}, and
    // {0, 1} beats its parent {0}. A result whose object is gone has an empty path and so falls
    // last within its sort order.
    if (a.result.sortOrder != b.result.sortOrder) return a.result.sortOrder > b.result.sortOrder;
    // Later in the hierarchy (a child after its parent, a later sibling) is on top. Two graphics
    // on one object keep the later component on top.
    if (a.path != b.path) return a.path > b.path;
    // Hits on one object share a path, and the walk appended them in component order, so the
    // higher index is the later component.
    return a.order > b.order;
  });
  for (size_t i = 0; i < keyed.size(); ++i)
    results[i] = keyed[i].result;
}

}  // namespace engine
