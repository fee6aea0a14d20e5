/*
 * Keeps a graphic's colour and material, and records when its mesh or material has gone stale. The
 * setters and activation changes just raise a dirty flag and bump the version; geometry is built
 * when BuildMesh is called, which fills the mesh through PopulateMesh and then hands it to the
 * modifiers on the same object.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

// The dirty flags, version_ and depth_ are not copied and take their in-class defaults, so a copy
// starts dirty, at version 1 and depth -1. The material itself is shared with the source.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      IRectTransformListener(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  SetMaterialDirty();
}

Handle<Texture> Graphic::MainTexture() const {
  return material_ != nullptr ? material_->GetTextureHandle(Material::kMainTex) : Handle<Texture>{};
}

void Graphic::BuildMesh(UiMeshBuilder& mesh) const {
  mesh.Clear();
  PopulateMesh(mesh);
  GameObject* owner = GetGameObject();
  if (owner == nullptr) return;
  for (UiMeshModifier* modifier : owner->GetComponents<UiMeshModifier>()) {
    // UiMeshModifier does not derive from Component, so the enabled state needs a cross-cast; a
    // modifier that is no Component always runs.
    auto* asComponent = dynamic_cast<Component*>(modifier);
    if (asComponent != nullptr && !asComponent->IsEnabled()) continue;
    modifier->ModifyMesh(mesh);
  }
}

void Graphic::PopulateMesh(UiMeshBuilder& mesh) const {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return;
  Rect r = rt->GetRect();
  Color32 c = ToColor32(color_);
  mesh.AddQuad(
      {{r.xMin(), r.yMin(), 0}, c, {0, 0}, {}, {}}, {{r.xMin(), r.yMax(), 0}, c, {0, 1}, {}, {}},
      {{r.xMax(), r.yMax(), 0}, c, {1, 1}, {}, {}}, {{r.xMax(), r.yMin(), 0}, c, {1, 0}, {}, {}});
}

void Graphic::SetVerticesDirty() {
  verticesDirty_ = true;
  ++version_;
}

void Graphic::SetMaterialDirty() {
  materialDirty_ = true;
  ++version_;
}

Canvas* Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>(true);
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
  RectTransform* rt = GetRectTransform();
  return rt != nullptr && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint);
}

void Graphic::OnActivated() {
  SetVerticesDirty();
}

void Graphic::OnDeactivated() {
  SetVerticesDirty();
}

}  // namespace engine
