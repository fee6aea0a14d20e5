/*
 * Builds sprites whose stored values are in range and turns their pixel rects into texture
 * coordinates. Create settles the rect first, because the borders are then fitted to its final
 * size, and the UV methods rely on that result. They look the texture up by handle on each call,
 * so the UVs follow its current size.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

Sprite Sprite::Create(Handle<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                      Vector4 border) {
  Sprite s;
  s.texture_ = texture;
  if (const Texture* t = texture.Get()) {
    float w = static_cast<float>(t->Width());
    float h = static_cast<float>(t->Height());
    // Clamping edges rather than the size keeps the overlapping part: on a 64-wide texture, x 50
    // to 80 becomes 50 to 64, and x 100 to 120 collapses to width 0.
    Rect clamped = Rect::MinMax(std::clamp(rect.xMin(), 0.0f, w), std::clamp(rect.yMin(), 0.0f, h),
                                std::clamp(rect.xMax(), 0.0f, w), std::clamp(rect.yMax(), 0.0f, h));
    if (!(clamped == rect))
      Log::Warning("Sprite rect ({0}, {1}, {2}, {3}) lies outside texture \"{4}\"; clamped", rect.x,
                   rect.y, rect.width, rect.height, t->Name());
    rect = clamped;
  }
  if (rect.width < 0) rect.width = 0;
  if (rect.height < 0) rect.height = 0;
  s.rect_ = rect;
  s.pivot_ = pivot;
  // The negated test catches NaN as well.
  if (!(pixelsPerUnit > 0)) {
    Log::Warning("Sprite pixels per unit {0} is not positive; using {1}", pixelsPerUnit,
                 kReferencePixelsPerUnit);
    pixelsPerUnit = kReferencePixelsPerUnit;
  }
  s.pixelsPerUnit_ = pixelsPerUnit;
  Vector4 b{std::max(border.x, 0.0f), std::max(border.y, 0.0f), std::max(border.z, 0.0f),
            std::max(border.w, 0.0f)};
  // Opposite borders may meet but not overlap.
  if (b.x + b.z > rect.width) {
    // One factor for both sides keeps their ratio: borders 10 and 30 on a width of 20 give k =
    // 0.5, so 5 and 15, which just meet.
    float k = b.x + b.z > 0 ? rect.width / (b.x + b.z) : 0.0f;
    b.x *= k;
    b.z *= k;
  }
  if (b.y + b.w > rect.height) {
    float k = b.y + b.w > 0 ? rect.height / (b.y + b.w) : 0.0f;
    b.y *= k;
    b.w *= k;
  }
  if (!(b == border))
    Log::Warning("Sprite border ({0}, {1}, {2}, {3}) does not fit its rect; clamped", border.x,
                 border.y, border.z, border.w);
  s.border_ = b;
  return s;
}

Vector4 Sprite::OuterUV() const {
  const Texture* t = texture_.Get();
  if (t == nullptr) return {0, 0, 1, 1};
  float w = static_cast<float>(t->Width());
  float h = static_cast<float>(t->Height());
  return {rect_.xMin() / w, rect_.yMin() / h, rect_.xMax() / w, rect_.yMax() / h};
}

Vector4 Sprite::InnerUV() const {
  const Texture* t = texture_.Get();
  if (t == nullptr) return {0, 0, 1, 1};
  float w = static_cast<float>(t->Width());
  float h = static_cast<float>(t->Height());
  return {(rect_.xMin() + border_.x) / w, (rect_.yMin() + border_.y) / h,
          (rect_.xMax() - border_.z) / w, (rect_.yMax() - border_.w) / h};
}

}  // namespace engine
