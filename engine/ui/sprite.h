#pragma once
// A sprite: a rectangle of a texture, in pixels, with nine-slice borders and a pivot. A small
// value: images keep their own copy, and the texture is held by handle, so a sprite whose texture
// was destroyed simply draws as plain white.

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  // The pixels per unit at which one sprite pixel is one canvas unit.
  static constexpr float kReferencePixelsPerUnit = 100.0f;

  Sprite() = default;
  // rect in texture pixels (origin bottom-left); pivot normalised over rect; border (left,
  // bottom, right, top) in pixels. A rect outside the texture is clamped to it, a border that
  // does not fit the rect is clamped, and a ppu at or below zero becomes 100, each with a warning.
  static Sprite Create(Handle<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                       float pixelsPerUnit = kReferencePixelsPerUnit, Vector4 border = {});

  Handle<Texture> GetTexture() const { return texture_; }
  Rect GetRect() const { return rect_; }
  Vector4 Border() const { return border_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  bool HasBorder() const {
    return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0;
  }

  // Normalised texture coordinates (xMin, yMin, xMax, yMax) of the whole rect, and of the rect
  // less its borders. (0, 0, 1, 1) while the texture is gone.
  Vector4 OuterUV() const;
  Vector4 InnerUV() const;

  bool operator==(const Sprite&) const = default;

 private:
  Handle<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kReferencePixelsPerUnit;
  Vector4 border_;
};

}  // namespace engine
