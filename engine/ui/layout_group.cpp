/*
 * Measures children through their layout elements, tracks which of them take part, and turns
 * padding and alignment into positions. Each input pass stores the participants as pointers for
 * layout and as ids for OnLateFrame, which queues a rebuild once the current ids differ.
 * SetLayoutInputForAxis stores the totals the group reports as a layout element itself.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/layout_element.h"

namespace engine {
namespace {

// One active LayoutElement asking to be ignored is enough; disabled ones have no say.
bool Ignored(const GameObject* child) {
  for (LayoutElement* e : child->GetComponents<LayoutElement>()) {
    if (e->IsActiveAndEnabled() && e->IgnoreLayout()) return true;
  }
  return false;
}

// Answers of 40 and 60 at priority 0 give 60. An element at priority 1 answering 20 then replaces
// that with 20, while one answering -1 is skipped and 60 stays.
template <class Getter>
float ReadSize(const RectTransform* rect, Getter get) {
  if (rect == nullptr || rect->GetGameObject() == nullptr) return 0.0f;
  float best = 0.0f;
  int bestPriority = -2147483647;
  bool any = false;
  for (ILayoutElement* e : rect->GetGameObject()->GetComponents<ILayoutElement>()) {
    // ILayoutElement is separate from Component, so a cross-cast is needed to read the enabled
    // state.
    auto* c = dynamic_cast<Component*>(e);
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    float v = get(*e);
    if (!(v >= 0.0f)) continue;  // negative or NaN: no opinion
    int priority = e->LayoutPriority();
    if (!any || priority > bestPriority) {
      best = v;
      bestPriority = priority;
      any = true;
    } else if (priority == bestPriority) {
      best = std::max(best, v);
    }
  }
  return best;
}

}  // namespace

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other),
      ILayoutElement(other),
      ILayoutGroup(other),
      padding_(other.padding_),
      childAlignment_(other.childAlignment_) {}

float LayoutGroup::MinSize(const RectTransform* rect, int axis) {
  return ReadSize(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutGroup::PreferredSize(const RectTransform* rect, int axis) {
  float preferred = ReadSize(rect, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
  });
  // A minimum of 80 with a preferred size of 50 gives 80.
  return std::max(MinSize(rect, axis), preferred);
}

float LayoutGroup::FlexibleSize(const RectTransform* rect, int axis) {
  return ReadSize(rect, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
  });
}

void LayoutGroup::SetDirty() {
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

std::vector<HandleId> LayoutGroup::Participants() const {
  std::vector<HandleId> out;
  GameObject* owner = GetGameObject();
  if (owner == nullptr) return out;
  for (int i = 0; i < owner->ChildCount(); ++i) {
    GameObject* child = owner->GetChild(i);
    if (child->IsDestroyed() || !child->ActiveInHierarchy()) continue;
    if (child->GetRectTransform() == nullptr || Ignored(child)) continue;
    out.push_back(child->Id());
  }
  return out;
}

void LayoutGroup::CollectChildren() {
  rectChildren_.clear();
  lastChildren_ = Participants();
  for (HandleId id : lastChildren_) {
    // Participants has just checked these children, so the handle is used without a null test.
    GameObject* child = Handle<GameObject>(id).Get();
    rectChildren_.push_back(child->GetRectTransform());
  }
}

void LayoutGroup::OnLateFrame() {
  // The comparison depends on order, so reordering siblings also triggers a rebuild.
  if (Participants() != lastChildren_) SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
}

void LayoutGroup::CalculateLayoutInputVertical() {
  CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  (axis == 0 ? totalMin_.x : totalMin_.y) = min;
  (axis == 0 ? totalPreferred_.x : totalPreferred_.y) = preferred;
  (axis == 0 ? totalFlexible_.x : totalFlexible_.y) = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The anchor value is read as a row-major 3x3 grid: 5 gives 5 % 3 = 2, so 1.0 horizontally, and
  // 5 / 3 = 1, so 0.5 vertically.
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  RectTransform* rect = GetRectTransform();
  float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  float available =
      rect != nullptr ? (axis == 0 ? rect->GetRect().width : rect->GetRect().height) : 0.0f;
  // For width 200, content 100 and padding 10 left and 20 right, the surplus is 70, so centred
  // content starts at 10 + 35 = 45. Oversized content makes the surplus negative, and centring
  // then moves the start back past the padding.
  float surplus = available - (requiredSpaceWithoutPadding + padding);
  float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  if (child == nullptr) return;
  // The current size, not sizeDelta: a child that was stretched keeps what it showed.
  Rect r = child->GetRect();
  SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (child == nullptr) return;
  child->SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
