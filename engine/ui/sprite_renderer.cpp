/*
 * Turns a sprite, a colour and a size into a four-vertex quad, with setters marking the mesh dirty
 * when its look may have changed.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/render/cpu_image.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  sprite_ = sprite;
  const Rect r = sprite.GetRect();
  // An empty rect keeps the current size. Otherwise this replaces an earlier SetSize, so stretch
  // after setting the sprite.
  if (r.width > 0.0f && r.height > 0.0f)
    size_ = {r.width / sprite.PixelsPerUnit(), r.height / sprite.PixelsPerUnit()};
  MarkDirty();
}

void SpriteRenderer::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkDirty();
}

void SpriteRenderer::SetSize(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  MarkDirty();
}

bool SpriteRenderer::BuildMesh(Mesh& mesh) {
  if (size_.x == 0.0f || size_.y == 0.0f || color_.a <= 0.0f) return false;
  const Vector2 pivot = sprite_.Pivot();
  // Puts the pivot at the local origin: pivot (0.5, 0.5) and size 2 x 1 span x -1 to 1 and y -0.5
  // to 0.5.
  const float x0 = -pivot.x * size_.x, y0 = -pivot.y * size_.y;
  const float x1 = x0 + size_.x, y1 = y0 + size_.y;
  const Vector4 uv = sprite_.OuterUV();
  mesh.SetVertices({{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
  mesh.SetUVs(0, std::vector<Vector2>{{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
  const Color32 c = ToColor32(color_);
  mesh.SetColors({c, c, c, c});
  mesh.SetIndices({0, 1, 2, 2, 3, 0});
  return true;
}

void SpriteRenderer::SetUpMaterial(Material& material) const {
  if (sprite_.GetTexture().IsAlive()) material.SetMainTexture(sprite_.GetTexture());
}

}  // namespace engine
