/*
 * Turns the screen size into a scale factor for the canvas on the same object. Each setter stores
 * its value and then asks that canvas to refit, which calls back into ComputeScaleFactor if the
 * canvas is an active root and this scaler is enabled.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::SetScaleMode(ScaleMode mode) {
  mode_ = mode;
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = mathf::Clamp01(match);
  Apply();
}

float CanvasScaler::ComputeScaleFactor(float width, float height) const {
  float factor = scaleFactor_;
  if (mode_ == ScaleMode::ScaleWithScreenSize) {
    // A zero reference or screen would give log(0): fall back to 1 for that axis.
    auto logRatio = [](float screen, float reference) {
      return screen > 0.0f && reference > 0.0f ? std::log2(screen / reference) : 0.0f;
    };
    float logWidth = logRatio(width, referenceResolution_.x);
    float logHeight = logRatio(height, referenceResolution_.y);
    // Blending logarithms lets opposite ratios cancel: width x2 and height x0.5 at match 0.5 give
    // 1, not 1.25.
    factor = std::exp2(mathf::LerpUnclamped(logWidth, logHeight, match_));
  }
  return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void CanvasScaler::Apply() {
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->RefreshRoot();
}

}  // namespace engine
