#pragma once
// BackgroundImageController: once, when started, sizes a picture of a known size to fill its
// parent's rectangle (or the screen) by cover or contain. A picture already at least as large as
// the target on both sides keeps its size.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/background_scale_mode.h"

class BackgroundImageController : public engine::Component {
 public:
  // Editor values.
  engine::Vector2 originalSize{1476.0f, 2592.0f};
  bool allowEnlarge = true;
  ScaleMode scaleMode = ScaleMode::Cover;

  void CoverFill();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;

 private:
  engine::Handle<engine::Image> backgroundImage;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::RectTransform> parentRect;
};
