/*
 * Sets its own rect, one axis at a time, to the min or preferred size that LayoutGroup reports,
 * and asks for a layout rebuild when a fit mode changes or the component is switched on or off.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* ContentSizeFitter::Rect() const {
  return GetRectTransform();
}

void ContentSizeFitter::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
  RectTransform* rect = Rect();
  if (rect == nullptr || fit_[axis] == FitMode::Unconstrained) return;
  float size = fit_[axis] == FitMode::MinSize ? LayoutGroup::MinSize(rect, axis)
                                              : LayoutGroup::PreferredSize(rect, axis);
  float current = axis == 0 ? rect->GetRect().width : rect->GetRect().height;
  // An equal size also spares the groups below a second run.
  if (size == current) return;
  rect->SetSizeWithCurrentAnchors(
      axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);

  // Groups on this object that already ran in this pass placed their children in the old size.
  GameObject* owner = GetGameObject();
  // Component order stands for run order: with group A, this fitter and group B, only A places its
  // children again, and on this axis alone.
  bool before = true;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    Component* c = owner->GetComponentAt(i);
    if (c == this) before = false;
    auto* group = dynamic_cast<LayoutGroup*>(c);
    if (!before || group == nullptr || !group->IsActiveAndEnabled()) continue;
    if (axis == 0)
      group->SetLayoutHorizontal();
    else
      group->SetLayoutVertical();
  }
}

}  // namespace engine
