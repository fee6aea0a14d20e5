#pragma once
// Image: a Graphic that draws a sprite, simple, nine-sliced, tiled or filled (see image_mesh.h for
// the geometry of each type). Without a sprite it draws a quad in its colour. The sprite's texture
// is the main texture; a custom material is drawn with it as "_MainTex".

#include <memory>
#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  // Copies settings for Clone; the copy is a new component.
  Image(const Image& other) = default;

  const std::optional<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::optional<Sprite> sprite);

  ImageType GetType() const { return type_; }
  void SetType(ImageType type);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // An OriginHorizontal, OriginVertical or Origin360 value, by the fill method.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on);
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float m);

  // Sizes the rect to the sprite's pixels (at its pixels per unit); nothing without a sprite.
  void SetNativeSize();

  // The sprite's texture; without a sprite, the material's.
  Handle<Texture> MainTexture() const override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void PopulateMesh(UiMeshBuilder& mesh) const override;

 private:
  void Changed();

  std::optional<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
