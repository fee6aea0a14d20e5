/*
 * Derives a rect and a local position from the anchors, pivot, anchored position and size delta,
 * relative to the parent's rect. The setters store their values and then call UpdateGeometry,
 * which writes the local position and, when the rect changed, notifies the object's listeners,
 * marks the layout for rebuild and recurses into the children. Direct local position writes take
 * the opposite path, through OnLocalTransformChanged into the anchored position; applying_ keeps
 * the first path from triggering the second.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/ui/layout_rebuilder.h"

namespace engine {
namespace {

float& AxisOf(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* RectTransform::ParentRectTransform() const {
  return dynamic_cast<RectTransform*>(Parent());
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = ParentRectTransform();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The pivot picks the point between the two anchors: anchors 0 and 1, pivot 0.25 and a parent
  // spanning -200 to 200 give -200 + 400 * 0.25 = -100.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Vector2::Scale(parentRect.size(), anchor);
}

void RectTransform::UpdateGeometry() {
  Rect parentRect = ParentRect();
  // The size delta adds to the span between the anchors: a parent 200 wide, anchors 0.25 and 0.75
  // and a delta of 20 give 200 * 0.5 + 20 = 120.
  Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  Rect rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  Vector2 reference = AnchorReference(parentRect) + anchoredPosition_;
  Vector3 local = LocalPosition();
  bool moved = local.x != reference.x || local.y != reference.y;
  bool resized = !(rect == rect_);
  // Stored before the notifications and the recursion, so that listeners and children read the new
  // rect.
  rect_ = rect;
  if (moved) {
    applying_ = true;
    SetLocalPosition({reference.x, reference.y, local.z});
    applying_ = false;
  }
  // Children are placed relative to this pivot, so a move alone leaves their local values valid. A
  // pivot change shifts the corner of a non-empty rect and so counts as resized.
  if (resized) {
    NotifyDimensionsChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
    UpdateChildren();
  }
}

void RectTransform::UpdateChildren() {
  for (int i = 0; i < ChildCount(); ++i) {
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->UpdateGeometry();
  }
}

void RectTransform::NotifyDimensionsChanged() {
  GameObject* owner = GetGameObject();
  if (owner == nullptr) return;
  for (IRectTransformListener* listener : owner->GetComponents<IRectTransformListener>())
    listener->OnRectTransformDimensionsChange();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  UpdateGeometry();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  UpdateGeometry();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  UpdateGeometry();
}

void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  UpdateGeometry();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  UpdateGeometry();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  UpdateGeometry();
}

void RectTransform::SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                 Vector2 anchoredPosition, Vector2 sizeDelta) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  pivot_ = pivot;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  UpdateGeometry();
}

Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner and keeps the upper-right one: the size shrinks by the offset, and
// the pivot point follows by the share 1 - pivot.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  UpdateGeometry();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  UpdateGeometry();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect_;
  return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
          Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 m = LocalToWorldMatrix();
  for (Vector3& c : corners)
    c = m.MultiplyPoint(c);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  Vector2 parentSize = ParentRect().size();
  // Takes off what the anchors already span: size 200 in a parent 300 wide with anchors 0 and 1
  // gives a delta of -100.
  AxisOf(sizeDelta_, a) =
      size - AxisOf(parentSize, a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a));
  UpdateGeometry();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  AxisOf(anchorMin_, a) = anchor;
  AxisOf(anchorMax_, a) = anchor;
  AxisOf(sizeDelta_, a) = size;
  float pivot = AxisOf(pivot_, a);
  // The anchored position places the pivot, not the edge. Right edge, inset 10, size 40, pivot
  // 0.25: -10 - 40 * 0.75 = -40, which puts the rect's right side at -40 + 30 = -10.
  AxisOf(anchoredPosition_, a) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  UpdateGeometry();
}

void RectTransform::OnTransformParentChanged() {
  UpdateGeometry();
}

void RectTransform::OnTransformChildrenChanged() {}

void RectTransform::OnLocalTransformChanged() {
  if (applying_) return;
  // A direct local position write: keep it and move anchoredPosition to match.
  Vector3 local = LocalPosition();
  anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
}

}  // namespace engine
