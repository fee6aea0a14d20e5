#pragma once
// Shadow: a mesh modifier that draws a copy of its graphic's mesh underneath it, moved by
// effectDistance and tinted effectColor (its alpha times each vertex's when useGraphicAlpha is
// on). The copies come first in the mesh, so they are drawn first. Doubles the vertex count.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class Shadow : public Component, public UiMeshModifier {
 public:
  Shadow() = default;
  // Copies settings for Clone; the copy is a new component.
  Shadow(const Shadow& other) = default;

  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color c);
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 d);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool on);

  void ModifyMesh(UiMeshBuilder& mesh) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { Changed(); }
  void OnDeactivated() override { Changed(); }

 private:
  void Changed();

  Color effectColor_{0, 0, 0, 0.5f};
  Vector2 effectDistance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
