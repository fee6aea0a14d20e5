#pragma once
// PuzzlePieceRenderer: shows one piece as a raw image of the part of the picture under the piece's
// bounds, masked by the piece's mask tile. The piece's own RectTransform is its cell square; the
// image's RectTransform (TargetRectTransform) is placed in it by anchors, so it covers the piece's
// bounds, knobs included, enlarged by `padding` percent about their centre. The mask rectangle and
// the picture's uv rect are enlarged by the same factor, so the picture inside every piece stays
// exactly where it is in the whole picture and neighbours agree along their shared outline.
//
// The image is RenderTarget(): the editor-set `renderTarget`, or (virtual) what a subclass
// answers; when neither is set, OnCreated takes the raw image on this object, adding one. Then the
// image's object gets a PuzzlePieceMeshEffect if it has none. The set-up calls resolve the same
// way when they come before OnCreated.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle_piece_mesh_effect.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePieceRenderer : public engine::Component {
 public:
  // Percent by which the image and its mask rectangle are enlarged about their centre.
  float padding = 1.0f;
  engine::Handle<engine::RawImage> renderTarget;  // editor-set, optional
  // The last mask rectangle given to ConfigureTexture, in tile coordinates, before enlargement.
  engine::Rect maskRect;

  PuzzlePieceRenderer() = default;

  virtual engine::RawImage* RenderTarget() const { return renderTarget.Get(); }
  engine::RectTransform* RectTransform() const;
  engine::RectTransform* TargetRectTransform() const;
  PuzzlePieceMeshEffect* TargetMeshEffect() const;
  // 1 + padding / 100.
  float EnlargeFactor() const { return 1.0f + padding * 0.01f; }

  void SetMaterial(std::shared_ptr<engine::Material> material);
  // The picture over the image through textureRect, and the mask rectangle for the mesh effect.
  void ConfigureTexture(engine::Handle<engine::Texture> puzzleTexture, engine::Rect textureRect,
                        engine::Rect maskRect);
  // Hands a new mask rectangle to the mesh effect, leaving the picture and uv rect alone.
  void ReConfigureTexture(engine::Rect maskRect);
  // Places the image over the piece's bounds (min, max), relative to the cell square.
  void UpdatePivotPoint(engine::Vector2 min, engine::Vector2 max);
  // The piece's own rectangle becomes size x size.
  void SetSize(float size);

  // The rectangle of the same centre, its width and height times factor.
  static engine::Rect Enlarge(engine::Rect rect, float factor);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;
  PuzzlePieceRenderer(const PuzzlePieceRenderer& other);

 protected:
  void OnCreated() override;

 private:
  // Finds (or adds) the image and its mesh effect; false when there is no object to add them to.
  bool Resolve() const;

  mutable engine::Handle<engine::RawImage> target_;
  mutable engine::Handle<PuzzlePieceMeshEffect> effect_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
