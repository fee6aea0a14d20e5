/*
 * Enlarges a background picture to its parent rectangle, or to the screen when there is no parent,
 * and centres it. OnStarted gathers the handles and then calls CoverFill, which returns without
 * touching the rectangle if the picture or target size is not positive.
 */
#include "ui/background_image_controller.h"

#include <algorithm>

#include "engine/ui/screen.h"

void BackgroundImageController::OnStarted() {
  if (engine::Image* image = GetComponent<engine::Image>()) {
    backgroundImage = image->HandleOf<engine::Image>();
  }
  if (auto* rect = GetRectTransform()) {
    rectTransform = rect->HandleOf<engine::RectTransform>();
    if (engine::RectTransform* parent = rect->ParentRectTransform()) {
      parentRect = parent->HandleOf<engine::RectTransform>();
    }
  }
  CoverFill();
}

void BackgroundImageController::CoverFill() {
  engine::RectTransform* rect = rectTransform.Get();
  if (rect == nullptr) return;
  if (backgroundImage.Get() == nullptr) {
    if (engine::Image* image = GetComponent<engine::Image>()) {
      backgroundImage = image->HandleOf<engine::Image>();
    }
  }
  engine::Vector2 size = originalSize;
  // One non-positive component is enough to drop originalSize entirely; width and height then both
  // come from the sprite.
  if (size.x <= 0.0f || size.y <= 0.0f) {
    engine::Image* image = backgroundImage.Get();
    if (image != nullptr && image->GetSprite().has_value()) {
      engine::Rect spriteRect = image->GetSprite()->GetRect();
      size = {spriteRect.width, spriteRect.height};
    }
  }
  if (size.x <= 0.0f || size.y <= 0.0f) return;

  engine::Vector2 target;
  if (engine::RectTransform* parent = parentRect.Get()) {
    engine::Rect r = parent->GetRect();
    target = {r.width, r.height};
  } else {
    target = {static_cast<float>(engine::Screen::Width()),
              static_cast<float>(engine::Screen::Height())};
  }
  if (target.x <= 0.0f || target.y <= 0.0f) return;

  // A picture that already reaches the target on both axes keeps its size and is not shrunk.
  if (size.x < target.x || size.y < target.y) {
    const float rw = target.x / size.x;
    const float rh = target.y / size.y;
    // For 1000x500 in 1200x800 the ratios are 1.2 and 1.6: Cover takes 1.6 and gives 1600x800,
    // other modes take 1.2 and give 1200x600.
    float factor = scaleMode == ScaleMode::Cover ? std::max(rw, rh) : std::min(rw, rh);
    // Capping at 1 still lets a smaller factor through: 3000x500 in 1200x800 without Cover has a
    // factor of 0.4 and becomes 1200x200.
    if (!allowEnlarge) factor = std::min(factor, 1.0f);
    size = size * factor;
  }
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0.0f, 0.0f});
}
