/*
 * Sets up the image that shows a piece: its material, picture region, mask rectangle and placement
 * around the cell. Calls that touch the image first go through Resolve, which finds or adds the
 * image and its mesh effect, so they work in any order. One enlargement factor is applied to the
 * picture, mask and placement alike to keep them aligned.
 */
#include "puzzle/board/puzzle_piece_renderer.h"

#include "engine/core/object.h"
#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Gameplay {

using engine::Rect;
using engine::Vector2;

// The cached target_ and effect_ are left out, so a copy resolves its own instead of writing to
// the source's image.
PuzzlePieceRenderer::PuzzlePieceRenderer(const PuzzlePieceRenderer& other)
    : engine::Component(other),
      padding(other.padding),
      renderTarget(other.renderTarget),
      maskRect(other.maskRect) {}

void PuzzlePieceRenderer::RemapReferences(const engine::HandleRemap& remap) {
  renderTarget = remap.Remap(renderTarget);
}

void PuzzlePieceRenderer::OnCreated() {
  Resolve();
}

// Runs on every call, so a changed RenderTarget is picked up; the cached image serves only when
// RenderTarget gives none.
bool PuzzlePieceRenderer::Resolve() const {
  engine::RawImage* target = RenderTarget();
  if (target == nullptr) target = target_.Get();
  if (target == nullptr) {
    engine::GameObject* self = GetGameObject();
    if (self == nullptr) return false;
    target = self->GetComponent<engine::RawImage>();
    if (target == nullptr) target = self->AddComponent<engine::RawImage>();
  }
  target_ = target->HandleOf<engine::RawImage>();
  // Looks the effect up again when it is gone or sits on a different object from the current
  // image.
  if (effect_.Get() == nullptr || effect_->GetGameObject() != target->GetGameObject()) {
    engine::GameObject* image = target->GetGameObject();
    PuzzlePieceMeshEffect* effect = image->GetComponent<PuzzlePieceMeshEffect>();
    if (effect == nullptr) effect = image->AddComponent<PuzzlePieceMeshEffect>();
    effect_ = effect->HandleOf<PuzzlePieceMeshEffect>();
  }
  return true;
}

engine::RectTransform* PuzzlePieceRenderer::RectTransform() const {
  return GetRectTransform();
}

engine::RectTransform* PuzzlePieceRenderer::TargetRectTransform() const {
  if (!Resolve()) return nullptr;
  return target_->GetRectTransform();
}

PuzzlePieceMeshEffect* PuzzlePieceRenderer::TargetMeshEffect() const {
  return Resolve() ? effect_.Get() : nullptr;
}

// For example, {0, 0, 2, 4} by 1.5 keeps centre (1, 2) and becomes {-0.5, -1, 3, 6}.
Rect PuzzlePieceRenderer::Enlarge(Rect rect, float factor) {
  const Vector2 centre = rect.center();
  const float width = rect.width * factor;
  const float height = rect.height * factor;
  return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

void PuzzlePieceRenderer::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (Resolve()) target_->SetMaterial(std::move(material));
}

void PuzzlePieceRenderer::ConfigureTexture(engine::Handle<engine::Texture> puzzleTexture,
                                           Rect textureRect, Rect newMaskRect) {
  if (!Resolve()) return;
  target_->SetTexture(puzzleTexture);
  // The image itself is enlarged (UpdatePivotPoint), so the picture through it must be too, or
  // it would be stretched against its neighbours.
  target_->SetUvRect(Enlarge(textureRect, EnlargeFactor()));
  maskRect = newMaskRect;
  ReConfigureTexture(newMaskRect);
}

// Leaves the maskRect field as it was, so that still holds what ConfigureTexture last received.
void PuzzlePieceRenderer::ReConfigureTexture(Rect newMaskRect) {
  if (PuzzlePieceMeshEffect* effect = TargetMeshEffect())
    effect->SetMaskRect(Enlarge(newMaskRect, EnlargeFactor()));
}

// The bounds become anchors, as fractions of the cell, with zero offsets, so the image scales with
// the cell. With x from -0.2 to 1 and factor 1.01, the width 1.2 grows to 1.212 and the anchors
// run from -0.206 to 1.006.
void PuzzlePieceRenderer::UpdatePivotPoint(Vector2 min, Vector2 max) {
  engine::RectTransform* rt = TargetRectTransform();
  if (rt == nullptr) return;
  const float f = EnlargeFactor();
  const Vector2 s = max - min;
  const Vector2 lower = min + s * 0.5f - s * (f * 0.5f);
  rt->SetPlacement(lower, lower + s * f, rt->Pivot(), {0.0f, 0.0f}, {0.0f, 0.0f});
}

// Resizes the cell square, not the image; the image follows through its anchors if it is a child
// of the cell.
void PuzzlePieceRenderer::SetSize(float size) {
  engine::RectTransform* rt = RectTransform();
  if (rt == nullptr) return;
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size);
  rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
