#pragma once
// RawImage: a Graphic that draws a texture (any texture, render textures included) through a uv
// rect, as one quad. With a custom material the texture is bound as its "_MainTex"; the quad's
// corners keep the bottom-left, top-left, top-right, bottom-right order for vertex modifiers.

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  RawImage() = default;
  // Copies settings for Clone; the copy is a new component.
  RawImage(const RawImage& other) = default;

  Handle<Texture> GetTexture() const { return texture_; }
  void SetTexture(Handle<Texture> texture);
  // Normalised (x, y, width, height) of the texture shown over the rect; (0, 0, 1, 1) by default.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);

  // Sizes the rect to the shown part of the texture in pixels; nothing without a texture.
  void SetNativeSize();

  // The texture; without one, the material's.
  Handle<Texture> MainTexture() const override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void PopulateMesh(UiMeshBuilder& mesh) const override;

 private:
  Handle<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
