#pragma once
// AspectRatioFitter: keeps its rect at aspectRatio (width / height), in the layout pass.
//  - WidthControlsHeight: the height follows the width.
//  - HeightControlsWidth: the width follows the height.
//  - FitInParent: the largest rect of that ratio inside the parent, centred (anchors stretched).
//  - EnvelopeParent: the smallest rect of that ratio covering the parent, centred.
// The ratio is kept within 0.001 .. 1000; a NaN or infinite ratio is refused.

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

class RectTransform;

class AspectRatioFitter : public Component, public ILayoutController {
 public:
  enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
  };

  AspectRatioFitter() = default;

  AspectMode GetAspectMode() const { return mode_; }
  void SetAspectMode(AspectMode mode);
  float AspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { SetDirty(); }
  void OnDeactivated() override { SetDirty(); }

 private:
  void SetDirty();
  RectTransform* Rect() const;
  void FitParent();

  AspectMode mode_ = AspectMode::None;
  float aspectRatio_ = 1.0f;
};

}  // namespace engine
