#pragma once
// RectMask: clips the graphics below its object to its rect, less padding
// (left, bottom, right, top, in local units). Clipping is done on the CPU by
// the canvas renderer, cutting triangles at the rect's screen-space bounds, so
// masks need no shader support and nest by intersection. Pointer hits outside
// the rect are refused through IClipRegion.
//
// Softness is kept for callers but edges are drawn hard: CPU clipping has no
// per-pixel fade.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/clip_region.h"

namespace engine {

class RectTransform;

class RectMask : public Component, public IClipRegion {
 public:
  RectMask() = default;
  // Copies settings for Clone; the copy is a new component.
  RectMask(const RectMask& other) = default;

  // (left, bottom, right, top), shrinking the rect inwards; negative values
  // grow it.
  Vector4 Padding() const { return padding_; }
  void SetPadding(Vector4 padding) { padding_ = padding; }
  Vector2Int Softness() const { return softness_; }
  void SetSoftness(Vector2Int softness) { softness_ = softness; }

  // The padded rect's bounds in screen pixels (origin bottom-left).
  Rect ScreenClipRect() const;

  // Edges count as inside.
  bool IsRaycastLocationValid(Vector2 screenPoint) const override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 private:
  Vector4 padding_;
  Vector2Int softness_;
};

}  // namespace engine
