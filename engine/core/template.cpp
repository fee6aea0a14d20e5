/*
 * Builds object trees for Instantiate, from a Template's builder or by copying an existing tree. A
 * copy takes two passes over one HandleRemap: CopyObject clones objects depth first and records
 * each original-to-copy id pair, then RemapAll lets the copied components translate their handles.
 * The tree stays detached until GameObject::Attach puts it under the parent.
 */
#include "engine/core/template.h"

#include <typeinfo>

#include "engine/core/log.h"

namespace engine {
namespace {

std::unique_ptr<Transform> CopyTransform(const Transform& source) {
  std::unique_ptr<Transform> copy = source.CloneTransform();
  // A subclass that inherits CloneTransform yields its base type; the mismatch is logged, yet that
  // copy is still used.
  if (copy && typeid(*copy) == typeid(source)) return copy;
  Log::Error("Instantiate: the transform of \"{0}\" does not clone its own type ({1})",
             source.Name(), typeid(source).name());
  return copy;
}

std::unique_ptr<GameObject> CopyObject(const GameObject& source, HandleRemap& remap) {
  auto copy = std::make_unique<GameObject>(source.Name(), CopyTransform(*source.GetTransform()));
  copy->SetActive(source.ActiveSelf());
  copy->SetLayer(source.Layer());
  remap.AddObject(source.Id(), copy->Id());
  remap.AddComponent(source.GetTransform()->Id(), copy->GetTransform()->Id());
  // Starts at 1 because the transform, component 0, was already copied through the constructor.
  for (int i = 1; i < source.ComponentCount(); ++i) {
    const Component* c = source.GetComponentAt(i);
    // Leaves out destroyed parts of a live object; when the source itself is destroyed the test is
    // off and they are copied too.
    if (c->IsDestroyed() && !source.IsDestroyed()) continue;
    std::unique_ptr<Component> cloned = c->Clone();
    if (!cloned || typeid(*cloned) != typeid(*c)) {
      Log::Error("Instantiate: component {0} on \"{1}\" is not cloneable; the copy goes without it",
                 typeid(*c).name(), source.Name());
      continue;
    }
    remap.AddComponent(c->Id(), cloned->Id());
    copy->AddComponentInstance(std::move(cloned));
  }
  for (int i = 0; i < source.ChildCount(); ++i) {
    const GameObject* child = source.GetChild(i);
    if (child->IsDestroyed() && !source.IsDestroyed()) continue;
    GameObject::Attach(CopyObject(*child, remap), copy.get());
  }
  return copy;
}

void RemapAll(GameObject& root, const HandleRemap& remap) {
  for (int i = 0; i < root.ComponentCount(); ++i)
    root.GetComponentAt(i)->RemapReferences(remap);
  for (int i = 0; i < root.ChildCount(); ++i)
    RemapAll(*root.GetChild(i), remap);
}

}  // namespace

std::unique_ptr<GameObject> CloneTree(const GameObject& original, HandleRemap* remap) {
  HandleRemap local;
  HandleRemap& table = remap != nullptr ? *remap : local;
  std::unique_ptr<GameObject> copy = CopyObject(original, table);
  // Needs the full table, since a component may hold a handle to an object cloned after it.
  RemapAll(*copy, table);
  return copy;
}

GameObject* Instantiate(const Template& source, GameObject* parent) {
  std::unique_ptr<GameObject> tree = source.Build();
  if (!tree) {
    Log::Error("Instantiate: template \"{0}\" built nothing", source.Name());
    return nullptr;
  }
  return GameObject::Attach(std::move(tree), parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return GameObject::Attach(CloneTree(original), parent);
}

}  // namespace engine
