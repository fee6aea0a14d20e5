/*
 * Keeps a registry of activated canvases, finds the canvas above that supplies scale or sorting,
 * and fits root canvases to the screen. Parent look-ups climb the hierarchy afresh on each call,
 * so reparenting or disabling a canvas leaves no cached link to repair. Activation registers a
 * canvas and fits it at once; RefreshRootCanvases refits those still active.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

std::vector<Handle<Canvas>>& Registry() {
  static std::vector<Handle<Canvas>> canvases;
  return canvases;
}

void Collect(GameObject* object, const Canvas* owner, bool isRoot, std::vector<Graphic*>& out) {
  if (!object->ActiveInHierarchy()) return;
  // The starting object carries the owner canvas itself, so testing it here would end the walk
  // before it began.
  if (!isRoot) {
    auto* nested = object->GetComponent<Canvas>();
    if (nested != nullptr && nested->IsEnabled()) return;  // a nested canvas collects its own
  }
  for (Graphic* g : object->GetComponents<Graphic>()) {
    if (g->IsEnabled()) out.push_back(g);
  }
  for (int i = 0; i < object->ChildCount(); ++i)
    Collect(object->GetChild(i), owner, false, out);
}

}  // namespace

Canvas* Canvas::ParentCanvas() const {
  GameObject* owner = GetGameObject();
  if (owner == nullptr || owner->Parent() == nullptr) return nullptr;
  for (GameObject* o = owner->Parent(); o != nullptr; o = o->Parent()) {
    auto* c = o->GetComponent<Canvas>();
    if (c != nullptr && c->IsEnabled()) return c;
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() {
  Canvas* c = this;
  while (Canvas* parent = c->ParentCanvas())
    c = parent;
  return c;
}

Canvas* Canvas::SortingCanvas() {
  Canvas* c = this;
  // For nested canvases A > B > C where only B overrides sorting, C and B both resolve to B, and A
  // to itself.
  while (!c->overrideSorting_) {
    Canvas* parent = c->ParentCanvas();
    if (parent == nullptr) break;
    c = parent;
  }
  return c;
}

float Canvas::ScaleFactor() const {
  Canvas* parent = ParentCanvas();
  // A nested canvas's own scaleFactor_ is ignored; the recursion ends at the root.
  return parent != nullptr ? parent->ScaleFactor() : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // Zero, negative and NaN factors become 1, which keeps the divisions in RefreshRoot valid. On an
  // active root with an enabled scaler, the refresh replaces this value with the computed one.
  scaleFactor_ = factor > 0.0f ? factor : 1.0f;
  RefreshRoot();
}

std::vector<Graphic*> Canvas::CollectGraphics() {
  std::vector<Graphic*> out;
  if (GameObject* owner = GetGameObject()) Collect(owner, this, true, out);
  for (size_t i = 0; i < out.size(); ++i)
    out[i]->depth_ = static_cast<int>(i);
  return out;
}

void Canvas::RefreshRoot() {
  if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsEnabled()) {
    // This has to come before scaleFactor_ is read below, or the rect would be sized with the
    // previous factor.
    scaleFactor_ = scaler->ComputeScaleFactor(static_cast<float>(Screen::Width()),
                                              static_cast<float>(Screen::Height()));
  }
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return;
  float w = static_cast<float>(Screen::Width());
  float h = static_cast<float>(Screen::Height());
  float s = scaleFactor_;
  rt->SetLocalRotation(Quaternion::Identity());
  rt->SetLocalScale({s, s, 1.0f});
  // On a 1920 x 1080 screen with s = 2 the rect is 960 x 540 units centred at (960, 540); the
  // local scale of 2 brings it back to the full screen.
  rt->SetPlacement({0, 0}, {0, 0}, {0.5f, 0.5f}, {w * 0.5f, h * 0.5f}, {w / s, h / s});
}

void Canvas::RefreshRootCanvases() {
  for (Canvas* c : ActiveCanvases())
    c->RefreshRoot();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
  auto& registry = Registry();
  // Dead handles are dropped first because the loop below dereferences each one without a check.
  std::erase_if(registry, [](const Handle<Canvas>& h) { return !h.IsAlive(); });
  std::vector<Canvas*> out;
  for (const auto& h : registry) {
    if (h->IsActiveAndEnabled()) out.push_back(h.Get());
  }
  return out;
}

void Canvas::OnActivated() {
  auto& registry = Registry();
  Handle<Canvas> self = HandleOf<Canvas>();
  // Registering twice would make ActiveCanvases return the same canvas twice.
  if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
  RefreshRoot();
}

void Canvas::OnDeactivated() {
  auto& registry = Registry();
  std::erase(registry, HandleOf<Canvas>());
}

Camera* Canvas::WorldCamera() const {
  return dynamic_cast<Camera*>(worldCamera_.Get());
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera != nullptr ? camera->GetHandle() : Handle<Component>();
}

}  // namespace engine
