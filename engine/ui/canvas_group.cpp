/*
 * Resolves alpha and the input flags by climbing from an object through its ancestors on request.
 * Changes to alpha or parent inheritance dirty the graphics below, while the input flags are
 * simply read at the next query.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/graphic.h"

namespace engine {
namespace {

// Calls visit(group) for each effective group from `object` upwards; visit returns false to stop.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
  for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
    // The stop waits until the whole object is done, so other enabled groups beside the ignoring
    // one still count.
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->IsEnabled()) continue;
      if (!visit(*g)) return;
      if (g->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  float clamped = mathf::Clamp01(alpha);
  if (clamped == alpha_) return;
  alpha_ = clamped;
  MarkGraphicsDirty();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
  ignoreParentGroups_ = on;
  MarkGraphicsDirty();
}

void CanvasGroup::MarkGraphicsDirty() {
  GameObject* owner = GetGameObject();
  if (owner == nullptr) return;
  for (Graphic* g : owner->GetComponentsInChildren<Graphic>(true))
    g->SetVerticesDirty();
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // A group of 0.5 under one of 0.8 gives 0.4, or 0.5 if the lower one ignores its parents.
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    on = on && g.interactable_;
    // Once false, no higher group can turn the result back on, so the climb ends.
    return on;
  });
  return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    on = on && g.blocksRaycasts_;
    return on;
  });
  return on;
}

}  // namespace engine
