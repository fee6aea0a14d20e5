#pragma once
// SpriteRenderer: draws a sprite in world space, tinted by its colour, as a quad of `size` world
// units placed by the sprite's pivot on its object's transform. Setting a sprite takes the
// sprite's own size (pixels / pixels per unit); SetSize stretches it. Without a texture the quad
// is plain colour.

#include <memory>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"
#include "engine/ui/world_renderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
 public:
  SpriteRenderer() = default;

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  Vector2 GetSize() const { return size_; }
  void SetSize(Vector2 size);

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  bool BuildMesh(Mesh& mesh) override;
  void SetUpMaterial(Material& material) const override;

 private:
  Sprite sprite_;
  Color color_ = Color::White();
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
