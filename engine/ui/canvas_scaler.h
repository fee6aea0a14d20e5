#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object. Constant pixel size uses
// a fixed factor; scale with screen size blends the width and height ratios to a reference
// resolution in log space, so a match of 0.5 between a 2x-wide and a 0.5x-tall screen gives 1.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  CanvasScaler() = default;

  ScaleMode GetScaleMode() const { return mode_; }
  void SetScaleMode(ScaleMode mode);
  // Constant pixel size: pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor);
  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // The factor for a screen of `width` x `height` pixels; always positive.
  float ComputeScaleFactor(float width, float height) const;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { Apply(); }
  void OnDeactivated() override { Apply(); }

 private:
  void Apply();

  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{1080.0f, 1920.0f};
  float match_ = 0.0f;
};

}  // namespace engine
