#pragma once
// Transform: an object's place in space. Every GameObject has exactly one, created with the
// object (a subclass may take its place, see GameObject's constructor) and never destroyed apart
// from it. The hierarchy itself (parent, children, sibling order) lives in GameObject; Transform
// gives the spatial view of it. World values are computed from the parent chain when read.
//
// Scale: LossyScale() is the product of the local scales up the chain, exact unless a rotated
// parent has a non-uniform scale (then no single scale vector is exact).

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;  // engine/ui

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // Euler helpers in degrees (the order of Quaternion::Euler).
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  float LocalZAngle() const { return LocalEulerAngles().z; }
  void SetLocalZAngle(float degrees) { SetLocalRotation(Quaternion::Euler(0, 0, degrees)); }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  Matrix4x4 LocalMatrix() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Directions are rotated only; vectors are rotated and scaled.
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  // Moves the object under `parent` (nullptr: the root of its scene) as its last child. With
  // worldPositionStays the world position, rotation and scale are kept; otherwise the local
  // values are. Refused (logged) when parent is the object itself or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Parent() const;
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A direct child by name, or a path "a/b/c" down the tree; inactive children count.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // This transform as a UI rect transform; null for a plain one.
  virtual RectTransform* AsRectTransform() { return nullptr; }

  // Cloning an object copies its transform through CloneTransform; a subclass overrides it to
  // copy itself.
  std::unique_ptr<Component> Clone() const final { return CloneTransform(); }
  virtual std::unique_ptr<Transform> CloneTransform() const { return CloneOf<Transform>(*this); }

 protected:
  // Hierarchy hooks for subclasses (the UI marks layout dirty here). OnTransformParentChanged
  // runs on the moved object's transform and on every transform below it;
  // OnTransformChildrenChanged on a parent whose child list or child order changed.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  // After any local position, rotation or scale change of this transform.
  virtual void OnLocalTransformChanged() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  // Sets the local values without the change hook (SetParent fixes them up mid-move).
  void AssignLocal(Vector3 p, Quaternion q, Vector3 s);

  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
