#pragma once
// OverExposureEffect: brightens an image every frame by multiplying its red, green and blue by
// exposureFactor, clamped to 0..1, alpha kept. It compounds, so any lit channel reaches 1 within
// a few frames while a channel at 0 stays at 0.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

class OverExposureEffect : public engine::Component {
 public:
  // Editor values.
  engine::Handle<engine::Image> targetImage;
  float exposureFactor = 1.5f;

  // One frame's step of the colour. A product that is not a number (0 x infinity, a NaN factor)
  // counts as 0, so the image never gets a NaN colour.
  static engine::Color Expose(engine::Color color, float factor);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnFrame() override;
};
