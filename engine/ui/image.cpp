/*
 * Stores the image's settings and turns them into geometry on demand. A property setter returns
 * early when the value is unchanged; otherwise it stores it and marks the vertices dirty.
 * PopulateMesh later copies the stored settings into an ImageMeshSettings for BuildImageMesh.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace engine {

void Image::Changed() {
  SetVerticesDirty();
}

void Image::SetSprite(std::optional<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
  // The main texture comes from the sprite, so a new sprite affects the material as well as the
  // vertices.
  SetMaterialDirty();
}

void Image::SetType(ImageType type) {
  if (type == type_) return;
  type_ = type;
  Changed();
}

void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  Changed();
}

void Image::SetFillCenter(bool on) {
  if (on == fillCenter_) return;
  fillCenter_ = on;
  Changed();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  Changed();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  Changed();
}

void Image::SetFillAmount(float amount) {
  // NaN would pass through the clamp and poison every vertex.
  amount = std::isnan(amount) ? 0.0f : mathf::Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Changed();
}

void Image::SetFillClockwise(bool on) {
  if (on == fillClockwise_) return;
  fillClockwise_ = on;
  Changed();
}

void Image::SetPixelsPerUnitMultiplier(float m) {
  // The negated test also catches NaN, so zero, negative and NaN multipliers all become 1.
  if (!(m > 0)) m = 1.0f;
  if (m == pixelsPerUnitMultiplier_) return;
  pixelsPerUnitMultiplier_ = m;
  Changed();
}

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr || !sprite_) return;
  // With the sprite at the reference pixels per unit and a multiplier of 2, k is 0.5, so a 64x32
  // sprite gives 32x16.
  float k = Sprite::kReferencePixelsPerUnit / (sprite_->PixelsPerUnit() * pixelsPerUnitMultiplier_);
  Vector2 size = sprite_->GetRect().size() * k;
  // Anchors collapsed to one point make sizeDelta the whole size instead of an addition to the
  // stretched span.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(size);
  SetVerticesDirty();
}

Handle<Texture> Image::MainTexture() const {
  if (sprite_) return sprite_->GetTexture();
  return Graphic::MainTexture();
}

void Image::PopulateMesh(UiMeshBuilder& mesh) const {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return;
  ImageMeshSettings s;
  s.rect = rt->GetRect();
  s.color = ToColor32(GetColor());
  s.sprite = sprite_ ? &*sprite_ : nullptr;
  s.type = type_;
  s.preserveAspect = preserveAspect_;
  s.fillCenter = fillCenter_;
  s.fillMethod = fillMethod_;
  s.fillOrigin = fillOrigin_;
  s.fillAmount = fillAmount_;
  s.fillClockwise = fillClockwise_;
  s.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier_;
  BuildImageMesh(s, mesh);
}

}  // namespace engine
