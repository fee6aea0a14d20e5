/*
 * Runs the linear group's shared measuring and placing code once per axis, 0 for horizontal and 1
 * for vertical, passing true each time to choose a column.
 */
#pragma once
// VerticalLayoutGroup: children top to bottom in one column (see HorizontalOrVerticalLayoutGroup).

#include <memory>

#include "engine/ui/layout_group_linear.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() = default;

  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override {
    LayoutGroup::CalculateLayoutInputVertical();
    CalcAlongAxis(1, true);
  }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

  // Passes the concrete type, so cloning through a Component pointer yields a VerticalLayoutGroup.
  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
};

}  // namespace engine
