/*
 * Measures a row or column of children, then places them, one axis at a time. CalcAlongAxis stores
 * the totals the children ask for, and SetChildrenAlongAxis compares those totals with the real
 * rect size, so they must be current before placing. Both read a child through GetChildSizes,
 * which keeps measuring and placing in agreement.
 */
#include "engine/ui/layout_group_linear.h"

#include <algorithm>

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform* child, int axis) const {
  ChildSizes s;
  // Without size control the current size is both min and preferred, so interpolating between them
  // below leaves it unchanged.
  if (!controlSize_[axis]) {
    s.min = axis == 0 ? child->GetRect().width : child->GetRect().height;
    s.preferred = s.min;
  } else {
    s.min = MinSize(child, axis);
    s.preferred = PreferredSize(child, axis);
    s.flexible = FlexibleSize(child, axis);
  }
  if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const RectOffset& pad = Padding();
  float padding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  // True across the stacking direction: width in a column, height in a row.
  const bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  for (const RectTransform* child : children) {
    ChildSizes s = GetChildSizes(child, axis);
    if (alongOtherAxis) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop adds a gap after each child, so one comes off: three children at spacing 10 add 30
  // and keep 20.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  CollectChildren();
  const RectOffset& pad = Padding();
  const float size = axis == 0 ? rect->GetRect().width : rect->GetRect().height;
  const float padding = static_cast<float>(axis == 0 ? pad.Horizontal() : pad.Vertical());
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();

  if (alongOtherAxis) {
    float innerSize = size - padding;
    for (RectTransform* child : children) {
      ChildSizes s = GetChildSizes(child, axis);
      // With inner size 200, min 50 and preferred 120, the child gets 120, or 200 if flexible. The
      // inner max keeps the upper bound from falling below the lower, which std::clamp requires.
      float required =
          std::clamp(innerSize, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, required);
      if (controlSize_[axis]) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        float offsetInCell = (required - s.min) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? pad.left : pad.top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - TotalPreferred(axis);
  // Spare room moves the whole block by alignment, or is shared by flexible size: 100 spare over
  // flexible sizes 1 and 3 gives multiplier 25, so 25 and 75.
  if (surplus > 0) {
    if (TotalFlexible(axis) == 0)
      pos = StartOffset(axis, TotalPreferred(axis) - padding);
    else if (TotalFlexible(axis) > 0)
      flexibleMultiplier = surplus / TotalFlexible(axis);
  }
  float minMaxLerp = 0.0f;
  // Equal totals would divide by zero. Size 150 between min 100 and preferred 200 gives 0.5, so
  // each child starts halfway.
  if (TotalMin(axis) != TotalPreferred(axis))
    minMaxLerp = mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (RectTransform* child : children) {
    ChildSizes s = GetChildSizes(child, axis);
    float childSize = mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp);
    childSize += s.flexible * flexibleMultiplier;
    if (controlSize_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - s.min) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

}  // namespace engine
