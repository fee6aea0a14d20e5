/*
 * Reads the image's colour, scales it and writes it back, so each frame starts from the last
 * result.
 */
#include "ui/common_over_exposure_effect.h"

#include <algorithm>

#include "engine/core/template.h"

namespace {

float ExposeChannel(float value, float factor) {
  float v = value * factor;
  // The negated test matters: v <= 0 is false for NaN and would let it through.
  if (!(v > 0.0f)) return 0.0f;  // also NaN
  return std::min(v, 1.0f);
}

}  // namespace

engine::Color OverExposureEffect::Expose(engine::Color color, float factor) {
  return {ExposeChannel(color.r, factor), ExposeChannel(color.g, factor),
          ExposeChannel(color.b, factor), color.a};
}

void OverExposureEffect::OnFrame() {
  engine::Image* image = targetImage.Get();
  if (image == nullptr) return;
  // At 1.5, a channel of 0.3 goes 0.45, 0.675, then 1.
  image->SetColor(Expose(image->GetColor(), exposureFactor));
}

void OverExposureEffect::RemapReferences(const engine::HandleRemap& remap) {
  targetImage = remap.Remap(targetImage);
}
