#pragma once
// RectTransform: a Transform for interface elements. Its rectangle is placed inside the parent's
// rectangle by anchors (fractions of the parent's rect), a pivot (fraction of its own rect) and
// an anchored position / size delta in local units. The local position is derived from those
// whenever they or the parent's rect change, and anchoredPosition follows a direct local position
// write (so SetPosition and SetParent keeping the world position both work).
//
// Geometry is updated eagerly and cheaply (a rect change reaches only the children whose rects
// depend on it); layout controllers run later, once per frame, through LayoutRebuilder.

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

// Components on a RectTransform's object that want to hear when its rect's size changes (graphics
// rebuild their mesh, which is in local space, so a move alone does not call this).
class IRectTransformListener {
 public:
  virtual ~IRectTransformListener() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // All five placement values at once, with one geometry update.
  void SetPlacement(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                    Vector2 sizeDelta);

  // Offsets of the rect's lower-left / upper-right corner from the matching anchor corner.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rect in local space, relative to the pivot (x, y is the lower-left corner).
  Rect GetRect() const { return rect_; }
  // The corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the rect to one edge of the parent: `inset` from it, `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rect this one is placed in: the parent's rect, or an empty rect at the origin when the
  // parent is not a RectTransform (a canvas root then drives its own values, see Canvas).
  Rect ParentRect() const;
  RectTransform* ParentRectTransform() const;

  RectTransform* AsRectTransform() override { return this; }
  std::unique_ptr<Transform> CloneTransform() const override { return CloneOf<Transform>(*this); }

  // Recomputes the local position and rect from the current values (after an outside change the
  // hooks cannot see). Normally automatic.
  void UpdateGeometry();

 protected:
  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;
  void OnLocalTransformChanged() override;

 private:
  // Where the pivot sits in the parent's space before anchoredPosition is added.
  Vector2 AnchorReference(const Rect& parentRect) const;
  void NotifyDimensionsChanged();
  void UpdateChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
  bool applying_ = false;  // our own local-position writes do not feed back into anchoredPosition
};

// The rect transform of an object, or of a component's object; null for none or a plain one.
inline RectTransform* RectOf(const GameObject* object) {
  return object != nullptr ? object->GetRectTransform() : nullptr;
}
inline RectTransform* RectOf(const Component* component) {
  return component != nullptr ? component->GetRectTransform() : nullptr;
}

}  // namespace engine
