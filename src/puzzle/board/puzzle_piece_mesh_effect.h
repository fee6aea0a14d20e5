#pragma once
// PuzzlePieceMeshEffect: the vertex modifier on a piece's raw image. Every time the image's quad is
// rebuilt it writes the piece's mask rectangle corners into UV1 (where the piece shader reads the
// mask tile) and the colour multiplier into UV2; positions, colours and UV0 stay as they are.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"

namespace Veltrane::TesselonEngine::Gameplay {

// Whether the interface vertex carries four components in UV2. With two, the multiplier goes as
// (grey, alpha), its red channel standing for all three (every multiplier the game sets is grey),
// and the piece shader reads it that way.
inline constexpr bool kFullColorMultiplierChannel =
    std::is_same_v<decltype(engine::UiVertex::uv2), engine::Vector4>;

class PuzzlePieceMeshEffect : public engine::Component, public engine::UiMeshModifier {
 public:
  engine::Color colorMultiplier = engine::Color::White();
  // The corners of MaskRect: bottom-left, top-left, top-right, bottom-right. Empty until the first
  // SetMaskRect, and the mesh is left alone until then.
  std::vector<engine::Vector2> rectPoints;
  engine::Rect MaskRect;

  PuzzlePieceMeshEffect() = default;

  void SetMaskRect(engine::Rect rect);
  void SetColorIntensity(float value);
  void ModifyMesh(engine::UiMeshBuilder& mesh) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  PuzzlePieceMeshEffect(const PuzzlePieceMeshEffect& other) = default;

 private:
  void MarkVerticesDirty() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
