/*
 * Each input pass has the base re-read the children before CalcAlongAxis sums them, so sizes come
 * from the current participants. Axis 0 handles widths and axis 1 heights, and passing false in
 * all four calls selects the row arrangement.
 */
#pragma once
// HorizontalLayoutGroup: children left to right in one row (see HorizontalOrVerticalLayoutGroup).

#include <memory>

#include "engine/ui/layout_group_linear.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() = default;

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override {
    LayoutGroup::CalculateLayoutInputVertical();
    CalcAlongAxis(1, false);
  }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
};

}  // namespace engine
