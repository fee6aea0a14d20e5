/*
 * Draws a texture as one coloured quad whose corners come from the rect and whose texture
 * coordinates come from the uv rect; the setters skip unchanged values and mark dirty only what
 * the change affects.
 */
#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::SetTexture(Handle<Texture> texture) {
  if (texture == texture_) return;
  texture_ = texture;
  SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv == uvRect_) return;
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  const Texture* t = texture_.Get();
  if (rt == nullptr || t == nullptr) return;
  // With both anchors on one point, the size delta is the size itself, whatever the parent's rect.
  // A 512x256 texture with a uv rect of width 0.5 and height 1 gives 256x256.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({static_cast<float>(t->Width()) * uvRect_.width,
                    static_cast<float>(t->Height()) * uvRect_.height});
  SetVerticesDirty();
}

Handle<Texture> RawImage::MainTexture() const {
  // A handle whose texture has died counts as no texture.
  if (texture_.IsAlive()) return texture_;
  return Graphic::MainTexture();
}

void RawImage::PopulateMesh(UiMeshBuilder& mesh) const {
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) return;
  Rect r = rt->GetRect();
  Color32 c = ToColor32(GetColor());
  const Rect& uv = uvRect_;
  mesh.AddQuad({{r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()}, {}, {}},
               {{r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()}, {}, {}},
               {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}, {}, {}},
               {{r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()}, {}, {}});
}

}  // namespace engine
