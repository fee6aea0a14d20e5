#pragma once
// LayoutGroup: the base of the controllers that place their children (horizontal, vertical,
// grid). A group is also a layout element: it reports the min / preferred / flexible size its
// children need plus its padding, so groups nest and a ContentSizeFitter can size a group's rect.
//
// Children taking part are the active ones with a RectTransform, except those whose LayoutElement
// says ignoreLayout. A child is placed by pinning it to the group's left and top edges (its
// anchors become that corner), as an inset and optionally a size.
//
// Property changes only mark the layout dirty (LayoutRebuilder runs it once per frame). Children
// added, removed, activated or deactivated are noticed at the end of the frame by comparing the
// list of taking part children with the one of the last layout.
//
// Sizes of a child (MinSize, PreferredSize, FlexibleSize): among its enabled layout elements,
// negative answers mean "no opinion" and are skipped, the highest layoutPriority answers, the
// largest answer among equals; 0 when none answers. The preferred size is never below the min.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& Padding() const { return padding_; }
  void SetPadding(RectOffset padding) { SetProperty(padding_, padding); }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor anchor) { SetProperty(childAlignment_, anchor); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float MinWidth() const override { return totalMin_.x; }
  float PreferredWidth() const override { return totalPreferred_.x; }
  float FlexibleWidth() const override { return totalFlexible_.x; }
  float MinHeight() const override { return totalMin_.y; }
  float PreferredHeight() const override { return totalPreferred_.y; }
  float FlexibleHeight() const override { return totalFlexible_.y; }

  static float MinSize(const RectTransform* rect, int axis);
  static float PreferredSize(const RectTransform* rect, int axis);
  static float FlexibleSize(const RectTransform* rect, int axis);

  // The children taking part, as of the last layout input.
  const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }
  // Queues this group's layout.
  void SetDirty();

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  void OnActivated() override { SetDirty(); }
  void OnDeactivated() override { SetDirty(); }
  void OnLateFrame() override;

  // Re-reads the children taking part.
  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float TotalMin(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
  float TotalPreferred(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
  float TotalFlexible(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
  // 0 at the start (left, top), 0.5 centre, 1 at the end, from childAlignment.
  float AlignmentOnAxis(int axis) const;
  // Where content of this size (padding not included) starts, aligned in the rect.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Pins `child` at `pos` from the left (axis 0) or top (axis 1) edge, keeping / setting its size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

 private:
  std::vector<HandleId> Participants() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;  // refreshed at every layout entry point
  std::vector<HandleId> lastChildren_;
  Vector2 totalMin_;
  Vector2 totalPreferred_;
  Vector2 totalFlexible_;
};

}  // namespace engine
