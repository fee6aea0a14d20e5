/*
 * Collects the layout roots affected by changes and lays out each subtree in one go.
 * MarkLayoutForRebuild finds the root and queues it, RebuildDirty drains the queue from the
 * shallowest root down, and Rebuild does the measuring and placing. The queue, the rebuilding flag
 * and the counter live in one function-local static, so callers share a single state. The size
 * getters at the end answer from an object's layout elements without starting a rebuild.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct RebuilderState {
  std::vector<Handle<RectTransform>> queue;
  bool rebuilding = false;
  int rebuildCount = 0;
};

RebuilderState& State() {
  static RebuilderState state;
  return state;
}

// The layout interfaces do not derive from Component, so dynamic_cast crosses over to that side of
// the object to read its enabled state. A null object counts as having none.
template <class T>
bool HasEnabled(const GameObject* o) {
  if (o == nullptr) return false;
  for (T* t : o->GetComponents<T>()) {
    auto* c = dynamic_cast<Component*>(t);
    if (c != nullptr && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

template <class T>
std::vector<T*> Enabled(const GameObject* o) {
  std::vector<T*> out;
  for (T* t : o->GetComponents<T>()) {
    auto* c = dynamic_cast<Component*>(t);
    if (c != nullptr && c->IsActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

// Lists parents before their children; Rebuild walks the list backwards to get children first. An
// inactive object leaves out its whole branch, even if descendants are switched on themselves.
void PreOrder(GameObject* o, std::vector<GameObject*>& out) {
  if (!o->ActiveInHierarchy()) return;
  out.push_back(o);
  for (int i = 0; i < o->ChildCount(); ++i)
    PreOrder(o->GetChild(i), out);
}

int DepthOf(const GameObject* o) {
  int depth = 0;
  for (; o != nullptr; o = o->Parent())
    ++depth;
  return depth;
}

// An object counts as under itself, so RebuildDirty also treats a root that was already run as
// covered.
bool IsUnder(const GameObject* o, const GameObject* ancestor) {
  for (; o != nullptr; o = o->Parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

void Rebuild(RectTransform* root) {
  RebuilderState& s = State();
  std::vector<GameObject*> objects;
  PreOrder(root->GetGameObject(), objects);
  // While this is set, MarkLayoutForRebuild returns early, so rect changes made by the controllers
  // below cannot queue another layout.
  s.rebuilding = true;
  ++s.rebuildCount;
  // The horizontal axis is measured and placed completely before vertical measuring starts, so
  // heights that depend on width, such as wrapped text, can use the final width.
  for (int axis = 0; axis < 2; ++axis) {
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      for (ILayoutElement* e : Enabled<ILayoutElement>(*it)) {
        if (axis == 0)
          e->CalculateLayoutInputHorizontal();
        else
          e->CalculateLayoutInputVertical();
      }
    }
    for (GameObject* o : objects) {
      for (ILayoutController* c : Enabled<ILayoutController>(o)) {
        if (axis == 0)
          c->SetLayoutHorizontal();
        else
          c->SetLayoutVertical();
      }
    }
  }
  s.rebuilding = false;
}

template <class Getter>
float ElementSize(const RectTransform* rect, Getter get, float fallback) {
  if (rect == nullptr || rect->GetGameObject() == nullptr) return fallback;
  const ILayoutElement* best = nullptr;
  for (ILayoutElement* e : Enabled<ILayoutElement>(rect->GetGameObject())) {
    // The comparison is strict, so on equal priority the element listed first answers.
    if (best == nullptr || e->LayoutPriority() > best->LayoutPriority()) best = e;
  }
  return best != nullptr ? get(*best) : fallback;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  RebuilderState& s = State();
  if (rect == nullptr || s.rebuilding) return;
  GameObject* object = rect->GetGameObject();
  if (object == nullptr) return;
  GameObject* root = HasEnabled<ILayoutController>(object) ? object : nullptr;
  // The climb stops at the first ancestor without an enabled group. For a changed label in a row
  // inside a column, both being groups under a plain panel, the column becomes the root. With no
  // group above, the object itself is the root only if it has an enabled controller.
  for (GameObject* p = object->Parent(); p != nullptr && HasEnabled<ILayoutGroup>(p);
       p = p->Parent())
    root = p;
  if (root == nullptr) return;
  auto* rootRect = root->GetRectTransform();
  if (rootRect == nullptr) return;
  Handle<RectTransform> h = rootRect->HandleOf<RectTransform>();
  if (std::find(s.queue.begin(), s.queue.end(), h) == s.queue.end()) s.queue.push_back(h);
}

void LayoutRebuilder::RebuildDirty() {
  RebuilderState& s = State();
  if (s.rebuilding) return;
  std::vector<Handle<RectTransform>> queue;
  // The queue is emptied up front, and roots skipped below as destroyed or inactive are not put
  // back.
  queue.swap(s.queue);
  std::vector<RectTransform*> roots;
  for (const auto& h : queue) {
    RectTransform* r = h.Get();
    if (r != nullptr && !r->IsDestroyed() && r->GetGameObject()->ActiveInHierarchy())
      roots.push_back(r);
  }
  // Shallow roots go first so that an ancestor is already in the done list when its descendants
  // are checked; otherwise a nested root would run twice.
  std::stable_sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
    return DepthOf(a->GetGameObject()) < DepthOf(b->GetGameObject());
  });
  std::vector<GameObject*> done;
  for (RectTransform* r : roots) {
    bool covered = std::any_of(done.begin(), done.end(),
                               [&](GameObject* d) { return IsUnder(r->GetGameObject(), d); });
    if (covered) continue;
    Rebuild(r);
    done.push_back(r->GetGameObject());
  }
}

// Starts at the given rect without climbing to its layout root. Only this rect's own entry leaves
// the queue, so a queued ancestor still runs later. A call made during a rebuild does nothing.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  RebuilderState& s = State();
  if (rect == nullptr || s.rebuilding) return;
  std::erase(s.queue, rect->HandleOf<RectTransform>());
  Rebuild(rect);
}

bool LayoutRebuilder::HasPending() {
  return !State().queue.empty();
}
int LayoutRebuilder::RebuildCount() {
  return State().rebuildCount;
}
void LayoutRebuilder::Reset() {
  State() = RebuilderState{};
}

float LayoutRebuilder::GetMinSize(const RectTransform* rect, int axis) {
  return ElementSize(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); },
      0.0f);
}

float LayoutRebuilder::GetPreferredSize(const RectTransform* rect, int axis) {
  return ElementSize(
      rect,
      [axis](const ILayoutElement& e) {
        return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
      },
      0.0f);
}

float LayoutRebuilder::GetFlexibleSize(const RectTransform* rect, int axis) {
  return ElementSize(
      rect,
      [axis](const ILayoutElement& e) {
        return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
      },
      -1.0f);
}

}  // namespace engine
