/*
 * Shrinks an object evenly in width and height when it is too tall for its parent, and never
 * enlarges it.
 */
#include "app/scene/game_fit_height.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace TesselonApp::GameRoad {

float FitToParentHeight::FitScale(float height, float parentHeight, float margin) {
  // The margin counts at both ends: height 1000 in a parent of 900 with margin 50 leaves 800, so
  // the scale is 0.8.
  const float room = parentHeight - 2.0f * margin;
  if (height <= 0.0f || room >= height) return 1.0f;
  return std::max(room, 0.0f) / height;
}

void FitToParentHeight::Fit() {
  engine::RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  const float scale = FitScale(rect->GetRect().height, rect->ParentRect().height, margin);
  // Written only when it changes, so an unchanged frame stays unchanged.
  if (scale == scale_) return;
  scale_ = scale;
  rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace TesselonApp::GameRoad
