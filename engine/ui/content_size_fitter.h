#pragma once
// ContentSizeFitter: sizes its own rect to what its layout elements ask for (a text's preferred
// size, a layout group's total), per axis: unconstrained, min size or preferred size. It runs in
// the layout pass; a layout group on the same object that placed its children before the resize
// places them again.

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;

  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override { SetDirty(); }
  void OnDeactivated() override { SetDirty(); }

 private:
  void SetFit(int axis, FitMode mode);
  void Fit(int axis);
  void SetDirty();
  RectTransform* Rect() const;

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
