#pragma once
// HorizontalOrVerticalLayoutGroup: children in one row or one column, `spacing` apart inside the
// padding. Along the main axis each child gets its min size, grows towards its preferred size as
// room allows, then shares what is left by flexible size (force expand counts every child as at
// least 1 flexible). Across it each child fills the inner size within its min and preferred (any
// flexible size lets it fill). With control child size off, a child keeps its own size on that
// axis and is aligned within the space it would have had.
//
// Content that does not fill the rect is placed by childAlignment.

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) { SetProperty(spacing_, s); }
  bool ChildForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool on) { SetProperty(forceExpand_[0], on); }
  bool ChildForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool on) { SetProperty(forceExpand_[1], on); }
  bool ChildControlWidth() const { return controlSize_[0]; }
  void SetChildControlWidth(bool on) { SetProperty(controlSize_[0], on); }
  bool ChildControlHeight() const { return controlSize_[1]; }
  void SetChildControlHeight(bool on) { SetProperty(controlSize_[1], on); }

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  ChildSizes GetChildSizes(const RectTransform* child, int axis) const;

  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool controlSize_[2] = {true, true};
};

}  // namespace engine
