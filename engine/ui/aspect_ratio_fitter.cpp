/*
 * Sizes a rect from its aspect ratio when the layout pass asks for it. The setters only store a
 * changed value and mark the rect for rebuild; the two SetLayout methods then do the sizing. Each
 * mode acts in just one of them, and the parent-fitting modes set both axes at once in the
 * horizontal one.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* AspectRatioFitter::Rect() const {
  return GetRectTransform();
}

void AspectRatioFitter::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (!std::isfinite(ratio)) return;
  // Clamped before the comparison, so 5000 on a fitter already at 1000 triggers no rebuild; the
  // lower bound also keeps the divisions by the ratio finite.
  ratio = mathf::Clamp(ratio, 0.001f, 1000.0f);
  if (aspectRatio_ == ratio) return;
  aspectRatio_ = ratio;
  SetDirty();
}

void AspectRatioFitter::SetLayoutHorizontal() {
  RectTransform* rect = Rect();
  if (rect == nullptr) return;
  switch (mode_) {
    case AspectMode::HeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                      rect->GetRect().height * aspectRatio_);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
      FitParent();
      break;
    default:
      break;
  }
}

void AspectRatioFitter::SetLayoutVertical() {
  RectTransform* rect = Rect();
  if (rect == nullptr || mode_ != AspectMode::WidthControlsHeight) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                  rect->GetRect().width / aspectRatio_);
}

void AspectRatioFitter::FitParent() {
  RectTransform* rect = Rect();
  Vector2 parent = rect->ParentRect().size();
  Vector2 size = parent;
  // Whether the parent is wider than the ratio decides which side is bound.
  bool parentWider = parent.y * aspectRatio_ < parent.x;
  // For a 200 x 100 parent and ratio 1, FitInParent narrows x to 100 and EnvelopeParent raises y
  // to 200.
  if (parentWider == (mode_ == AspectMode::FitInParent))
    size.x = parent.y * aspectRatio_;
  else
    size.y = parent.x / aspectRatio_;
  // Stretched anchors make the size relative to the parent, hence the difference: 100 x 100 in
  // that parent is (-100, 0).
  rect->SetPlacement({0, 0}, {1, 1}, rect->Pivot(), {0, 0}, size - parent);
}

}  // namespace engine
