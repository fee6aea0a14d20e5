/*
 * Stores local position, rotation and scale, and derives world values by recursing through
 * Parent() up to the root on each read, with nothing cached. World setters convert their argument
 * into the parent's space and go through the local setters, so OnLocalTransformChanged runs for
 * them too. SetParent reads the world values, has GameObject relink the tree and then rewrites the
 * local values if the world pose is to stay. The child and sibling calls forward to the owning
 * GameObject; without one they return null or 0, or do nothing.
 */
#include "engine/core/transform.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

// Component-wise a / b; an axis the parent has squashed to zero keeps `fallback`.
Vector3 DivideScale(Vector3 a, Vector3 b, Vector3 fallback) {
  // Parent scale 2 and world scale 6 give local 3; with parent scale 0 no local value could
  // reproduce 6, so the fallback stays.
  return {b.x != 0.0f ? a.x / b.x : fallback.x, b.y != 0.0f ? a.y / b.y : fallback.y,
          b.z != 0.0f ? a.z / b.z : fallback.z};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  OnLocalTransformChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  OnLocalTransformChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  OnLocalTransformChanged();
}

void Transform::AssignLocal(Vector3 p, Quaternion q, Vector3 s) {
  localPosition_ = p;
  localRotation_ = q;
  localScale_ = s;
}

// Null for a root object and for a transform with no GameObject; in both cases the callers treat
// local values as world values.
Transform* Transform::Parent() const {
  GameObject* o = GetGameObject();
  return o != nullptr && o->Parent() != nullptr ? o->Parent()->GetTransform() : nullptr;
}

Vector3 Transform::Position() const {
  return LocalToWorldMatrix().MultiplyPoint(Vector3::Zero());
}

void Transform::SetPosition(Vector3 world) {
  Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  Transform* parent = Parent();
  // The product applies the local rotation first, then the parent's.
  return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* parent = Parent();
  // Solves parent * local = world for local, so the inverse goes on the left.
  SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
  Transform* parent = Parent();
  return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::LocalMatrix() const {
  return Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Transform* parent = Parent();
  return parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
  return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return LocalToWorldMatrix().MultiplyPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return WorldToLocalMatrix().MultiplyPoint(world);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
  return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return Rotation().Inverse() * world;
}

Vector3 Transform::TransformVector(Vector3 local) const {
  return LocalToWorldMatrix().MultiplyVector(local);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  return WorldToLocalMatrix().MultiplyVector(world);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* self = GetGameObject();
  GameObject* target = parent != nullptr ? parent->GetGameObject() : nullptr;
  if (self == nullptr) return;
  // Such a move would close a cycle, and the recursive world getters would never reach a root.
  if (target == self || self->IsAncestorOf(target)) {
    Log::Error("SetParent: \"{0}\" cannot become a child of itself or of its own descendant",
               self->Name());
    return;
  }
  if (self->IsDisposing() || (target != nullptr && target->IsDisposing())) {
    Log::Warning("SetParent: \"{0}\" is being destroyed; not moved", self->Name());
    return;
  }
  GameObject* oldParent = self->Parent();
  Scene* scene = nullptr;
  if (target == nullptr) {
    // Moving to the root keeps the object's own scene; an object that has none goes to the active
    // scene.
    scene = self->GetScene();
    if (scene == nullptr) scene = &SceneManager::ActiveScene();
    // Already a root of that scene, so it returns before any relinking or hook.
    if (oldParent == nullptr && self->scene_ == scene) return;
  } else if (target == oldParent) {
    return;
  }
  // World values must be read before MoveUnder, since they are computed from the current parent
  // chain.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = LossyScale();
  if (!self->MoveUnder(target, scene)) return;
  if (worldPositionStays) {
    if (parent != nullptr) {
      // For an unrotated parent at (10, 0, 0) with scale 2, world position (14, 0, 0) becomes
      // local (2, 0, 0).
      AssignLocal(parent->InverseTransformPoint(position), parent->Rotation().Inverse() * rotation,
                  DivideScale(scale, parent->LossyScale(), localScale_));
    } else {
      AssignLocal(position, rotation, scale);
    }
    // Runs once, after all three values are in place; skipped when the local values were kept.
    OnLocalTransformChanged();
  }
  // Takes the old parent as an argument because self has already been moved.
  self->AfterMove(oldParent);
}

int Transform::ChildCount() const {
  GameObject* o = GetGameObject();
  return o != nullptr ? o->ChildCount() : 0;
}

Transform* Transform::GetChild(int index) const {
  GameObject* o = GetGameObject();
  GameObject* child = o != nullptr ? o->GetChild(index) : nullptr;
  return child != nullptr ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = GetGameObject();
  GameObject* found = o != nullptr ? o->FindChild(path) : nullptr;
  return found != nullptr ? found->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  GameObject* o = GetGameObject();
  return o != nullptr ? o->GetSiblingIndex() : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (GameObject* o = GetGameObject()) o->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
  if (GameObject* o = GetGameObject()) o->SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
  if (GameObject* o = GetGameObject()) o->SetAsLastSibling();
}

}  // namespace engine
