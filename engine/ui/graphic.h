#pragma once
// Graphic: the base of everything a canvas draws (images, text). A graphic fills a UiMeshBuilder
// in its RectTransform's local space (PopulateMesh); mesh modifiers on the same object (shadows,
// outlines) then rewrite that mesh in component order. The canvas renderer asks BuildMesh for the
// result when the vertices are dirty and draws graphics in hierarchy order within their canvas
// (Depth), so later siblings draw on top.
//
// A graphic must sit on an object whose transform is a RectTransform (see GameObject::CreateWith).

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Canvas;

// A component beside a Graphic that rewrites its mesh after PopulateMesh.
class UiMeshModifier {
 public:
  virtual ~UiMeshModifier() = default;
  virtual void ModifyMesh(UiMeshBuilder& mesh) = 0;
};

class Graphic : public Component, public IRectTransformListener {
 public:
  Graphic() = default;

  Color GetColor() const { return color_; }
  void SetColor(Color c);

  // Whether pointer raycasts can hit this graphic.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The material to draw with; null means the canvas renderer's default UI material.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);
  // The texture bound as the main texture; by default the material's, else null (white).
  virtual Handle<Texture> MainTexture() const;

  // Clears `mesh`, runs PopulateMesh, then every enabled UiMeshModifier on this object in
  // component order.
  void BuildMesh(UiMeshBuilder& mesh) const;

  void SetVerticesDirty();
  void SetMaterialDirty();
  bool VerticesDirty() const { return verticesDirty_; }
  bool MaterialDirty() const { return materialDirty_; }
  // The renderer calls these once it has taken the new mesh / material.
  void ClearVerticesDirty() { verticesDirty_ = false; }
  void ClearMaterialDirty() { materialDirty_ = false; }
  // Bumped by every SetVerticesDirty / SetMaterialDirty, for caches that compare.
  uint64_t Version() const { return version_; }

  // The nearest canvas at or above this object (inactive ones count), or null.
  Canvas* GetCanvas() const;
  // Hierarchy order among the graphics of its canvas; -1 until the canvas has been walked.
  int Depth() const { return depth_; }

  // True when `screenPoint` (pixels, origin bottom-left) lies inside the rect.
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // A further test after the rect test (e.g. an alpha threshold); the default accepts.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

 protected:
  Graphic(const Graphic& other);
  // Default: one quad over the rect in the graphic's colour, uv0 0..1.
  virtual void PopulateMesh(UiMeshBuilder& mesh) const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class Canvas;

  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
  uint64_t version_ = 1;
  int depth_ = -1;
};

}  // namespace engine
