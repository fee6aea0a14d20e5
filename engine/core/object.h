#pragma once
// GameObject: a node of the scene tree. It owns its components and its children (unique_ptr);
// a root is owned by its Scene, and an object built detached (std::make_unique) by whoever holds
// it until Attach. Everything else refers to objects through Handle<GameObject>.
// The lifecycle order rules are written at the top of component.h.
//
// Destroy(object) marks the object (and so everything below it) at once and frees it at the end of
// the frame; until then its handles still resolve, but lookups and frame callbacks skip it.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cstddef>
#include <type_traits>
#include "engine/core/component.h"

#include "engine/core/handle.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

class GameObject {
 public:
  using HandleBase = GameObject;

  // A detached object; `transform` replaces the plain Transform (e.g. a RectTransform).
  explicit GameObject(std::string name = "GameObject", std::unique_ptr<Transform> transform = {});
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A new object, last child of `parent` (nullptr: a root of the current scene).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  template <class TransformT>
  static GameObject* CreateWith(std::string name, GameObject* parent = nullptr) {
    return Attach(std::make_unique<GameObject>(std::move(name), std::make_unique<TransformT>()),
                  parent);
  }
  // Attaches a detached object as the last child of `parent` (nullptr: the current scene), keeping
  // its local values; its components get OnCreated now if it ends up active in the hierarchy.
  static GameObject* Attach(std::unique_ptr<GameObject> object, GameObject* parent = nullptr);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Render layer, 0 to 31 (others are clamped); cameras draw the layers in their culling mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

  bool ActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);
  // Active itself, every ancestor active, attached to a loaded scene, and not being disposed.
  bool ActiveInHierarchy() const;
  // Marked by Destroy, itself or through an ancestor.
  bool IsDestroyed() const;
  // Marked itself, ancestors not asked: for walks that came down from a live parent.
  bool IsDestroyedSelf() const { return destroyRequested_ || disposing_; }

  HandleId Id() const { return id_; }
  Handle<GameObject> GetHandle() const { return Handle<GameObject>(id_); }
  // The scene that owns this object's root; nullptr while detached.
  Scene* GetScene() const;

  Transform* GetTransform() const { return transform_; }
  // The transform as a UI rect transform; null when it is a plain one.
  RectTransform* GetRectTransform() const;
  GameObject* Parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // A direct child by name, or a path "a/b/c" down the tree. Inactive children count; children
  // marked destroyed do not.
  GameObject* FindChild(std::string_view path) const;
  // Position among the siblings (the scene's roots for a root).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponentInstance(std::move(component));
    return raw;
  }
  Component* AddComponentInstance(std::unique_ptr<Component> component);

  // Components in the order added (the transform first). Lookups skip components marked destroyed.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* GetComponentAt(int index) const;
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyRequested_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object, then its ancestors; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (!includeInactive && !o->ActiveInHierarchy()) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // Depth first in sibling order, this object first; inactive subtrees only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Collect<T>(includeInactive, true, out);
    return out.empty() ? nullptr : out.front();
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Collect<T>(includeInactive, false, out);
    return out;
  }

  // Keeps this object's root alive across scene loads.
  void DontDestroyOnLoad();

 private:
  friend class Scene;
  friend class SceneManager;
  friend class Lifecycle;
  friend class Transform;

  template <class T>
  void Collect(bool includeInactive, bool firstOnly, std::vector<T*>& out) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectFrom<T>(this, includeInactive, firstOnly, out);
  }
  template <class T>
  static bool CollectFrom(const GameObject* o, bool includeInactive, bool firstOnly,
                          std::vector<T*>& out) {
    for (const auto& c : o->components_) {
      if (c->destroyRequested_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) {
        out.push_back(t);
        if (firstOnly) return true;
      }
    }
    for (const auto& child : o->children_) {
      if (child->destroyRequested_ || (!includeInactive && !child->activeSelf_)) continue;
      if (CollectFrom<T>(child.get(), includeInactive, firstOnly, out)) return true;
    }
    return false;
  }

  // The list that owns this object: the parent's children or the scene's roots (null if detached).
  std::vector<std::unique_ptr<GameObject>>* OwningList() const;
  // Moves this object under newParent (or to the roots of `scene`) as the last sibling. No
  // callbacks: AfterMove runs the hierarchy hooks and the activation rules once values are set.
  bool MoveUnder(GameObject* newParent, Scene* scene);
  void AfterMove(GameObject* oldParent);
  bool IsAncestorOf(const GameObject* other) const;
  bool IsDisposing() const;

  std::string name_;
  HandleId id_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool disposing_ = false;
  GameObject* parent_ = nullptr;    // the parent owns this object
  Scene* scene_ = nullptr;          // set on roots only
  Transform* transform_ = nullptr;  // components_[0]
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Deferred destruction (see the top of this file). Destroying the transform is refused; use the
// object. Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
inline void DontDestroyOnLoad(GameObject* object) {
  if (object != nullptr) object->DontDestroyOnLoad();
}

// Component's forwarding lookups.
template <class T>
T* Component::GetComponent() const {
  return owner_ != nullptr ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner_ != nullptr ? owner_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_ != nullptr ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ != nullptr ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_ != nullptr ? owner_->GetComponentsInChildren<T>(includeInactive)
                           : std::vector<T*>{};
}

}  // namespace engine

#include "engine/core/transform.h"  // IWYU pragma: export
