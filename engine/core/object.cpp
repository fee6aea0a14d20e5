/*
 * Keeps the scene tree consistent while objects are created, moved, switched on or off and
 * destroyed. Each attached object sits in exactly one owning list, found through OwningList, and
 * its parent_ and scene_ must agree with that list. A move has two stages: MoveUnder changes
 * ownership silently, then AfterMove calls the transform hooks and hands over to
 * Lifecycle::Reconcile. Changes that can affect whether something is active end in Reconcile, and
 * Destroy just passes a request to Lifecycle.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

RectTransform* GameObject::GetRectTransform() const {
  return transform_ != nullptr ? transform_->AsRectTransform() : nullptr;
}

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
  id_ = GlobalHandleRegistry<GameObject>().Register(this);
  if (!transform) transform = std::make_unique<Transform>();
  transform_ = transform.get();
  // Wired up by hand because AddComponentInstance refuses transforms. No Reconcile is needed, as a
  // new object is detached and so not active.
  transform_->owner_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Withdraws the handle before teardown starts, so it no longer leads to a half-destroyed object.
  GlobalHandleRegistry<GameObject>().Unregister(id_);
  // Children go while this object's components, its transform among them, still exist.
  children_.clear();
  // The transform goes last: other components may still read it while they are torn down.
  while (!components_.empty())
    components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Attach(std::make_unique<GameObject>(std::move(name)), parent);
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, GameObject* parent) {
  if (!object) return nullptr;
  GameObject* raw = object.get();
  if (parent != nullptr) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    SceneManager::ActiveScene().AddRoot(std::move(object));
    return raw;  // AddRoot has run the hooks and the activation rules
  }
  // Runs after the parent's list owns the object, because the hooks and Reconcile look at its new
  // place.
  raw->AfterMove(nullptr);
  return raw;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this;; o = o->parent_) {
    if (!o->activeSelf_ || o->disposing_) return false;
    // Only a root knows its scene, so the answer is settled there. A detached tree has no scene
    // and is never active.
    if (o->parent_ == nullptr) return o->scene_ != nullptr && o->scene_->IsLoaded();
  }
}

bool GameObject::IsDestroyed() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o->destroyRequested_ || o->disposing_) return true;
  }
  return false;
}

bool GameObject::IsDisposing() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o->disposing_) return true;
  }
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Compares the effective state, not the flag: under an inactive parent the flag changes, but
  // nothing becomes active or inactive and Reconcile is skipped.
  bool before = ActiveInHierarchy();
  activeSelf_ = active;
  if (ActiveInHierarchy() != before) Lifecycle::Reconcile(*this);
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_ != nullptr)
    o = o->parent_;
  return o->scene_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Goes through the transform, which receives both the new parent and the choice about world
  // position.
  transform_->SetParent(parent != nullptr ? parent->transform_ : nullptr, worldPositionStays);
}

GameObject* GameObject::GetChild(int index) const {
  // The index counts children marked destroyed too, as they stay in the list until freed.
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Skips empty parts, so "/a//b/" finds the same object as "a/b".
    if (segment.empty()) continue;
    const GameObject* next = nullptr;
    for (const auto& child : at->children_) {
      if (!child->destroyRequested_ && child->name_ == segment) {
        next = child.get();
        // The first match in sibling order wins and the search does not back up: if two children
        // are named "a", "a/b" looks for b in the first alone.
        break;
      }
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  // An empty path, or one made of slashes only, never left this object and finds nothing.
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::vector<std::unique_ptr<GameObject>>* GameObject::OwningList() const {
  if (parent_ != nullptr) return &parent_->children_;
  if (scene_ != nullptr) return &scene_->roots_;
  return nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto* list = OwningList();
  // A detached object also reports 0, the same as a first sibling.
  if (list == nullptr) return 0;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = OwningList();
  if (list == nullptr || list->empty()) return;
  int last = static_cast<int>(list->size()) - 1;
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, last);
  if (from == to) return;
  auto begin = list->begin();
  if (from < to) {
    // Shifts the objects in between by one place and keeps their order. In A B C D, moving A to 2
    // gives B C A D; moving D to 1 takes the other branch and gives A D B C.
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  } else {
    std::rotate(begin + to, begin + from, begin + from + 1);
  }
  if (parent_ != nullptr) parent_->transform_->OnTransformChildrenChanged();
}

void GameObject::SetAsLastSibling() {
  auto* list = OwningList();
  if (list != nullptr) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

bool GameObject::IsAncestorOf(const GameObject* other) const {
  // Starts at the parent, so an object is not its own ancestor; null gives false.
  for (const GameObject* o = other != nullptr ? other->parent_ : nullptr; o != nullptr;
       o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

bool GameObject::MoveUnder(GameObject* newParent, Scene* scene) {
  // When newParent is null, scene must be set. newParent must not be this object or lie below it,
  // or the tree would own itself in a ring.
  auto* list = OwningList();
  if (list == nullptr) {
    Log::Error("SetParent: \"{0}\" is detached; attach it with GameObject::Attach", name_);
    return false;
  }
  auto it = std::find_if(list->begin(), list->end(),
                         [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
  // Ownership is held here between the lists; erasing the entry first would delete the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  parent_ = newParent;
  // Kept on roots only: a child finds its scene through its parents, so a stale value here would
  // mislead OwningList and GetScene.
  scene_ = newParent != nullptr ? nullptr : scene;
  if (newParent != nullptr) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene->roots_.push_back(std::move(self));
  }
  return true;
}

void GameObject::AfterMove(GameObject* oldParent) {
  // Hooks first, so a subclass sees its new place before any component's OnActivated runs.
  std::vector<Handle<GameObject>> moved;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    moved.push_back(o->GetHandle());
    // Pushed in reverse so that the stack yields sibling order. With children B and C, and D below
    // B, the list is this, B, D, C.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  // Handles for both parents are taken before any hook runs; a hook may free objects, and each
  // handle is resolved again just before use.
  Handle<GameObject> oldHandle =
      oldParent != nullptr ? oldParent->GetHandle() : Handle<GameObject>{};
  Handle<GameObject> newHandle = parent_ != nullptr ? parent_->GetHandle() : Handle<GameObject>{};
  if (GameObject* o = oldHandle.Get()) o->transform_->OnTransformChildrenChanged();
  if (GameObject* o = newHandle.Get()) o->transform_->OnTransformChildrenChanged();
  for (const auto& h : moved) {
    if (GameObject* o = h.Get()) o->transform_->OnTransformParentChanged();
  }
  Lifecycle::Reconcile(*this);
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (dynamic_cast<Transform*>(component.get()) != nullptr) {
    Log::Error("AddComponent: \"{0}\" already has its Transform", name_);
    return nullptr;
  }
  Component* raw = component.get();
  // The owner and the list entry must be set before Reconcile, so that a callback can already
  // reach the object and its other components.
  raw->owner_ = this;
  components_.push_back(std::move(component));
  Lifecycle::Reconcile(*raw);
  return raw;
}

Component* GameObject::GetComponentAt(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<size_t>(index)].get();
}

void GameObject::DontDestroyOnLoad() {
  // Only roots belong to a scene, so the call moves the whole tree, even when made on a deep
  // child.
  GameObject* root = this;
  while (root->parent_ != nullptr)
    root = root->parent_;
  Scene& kept = SceneManager::KeptScene();
  if (root->scene_ == &kept) return;
  if (root->scene_ == nullptr) {
    Log::Warning("DontDestroyOnLoad: \"{0}\" is detached; ignored", root->name_);
    return;
  }
  if (root->IsDisposing()) return;
  root->MoveUnder(nullptr, &kept);
  // Reconcile alone is enough: the root had no parent before and has none now, so there is no
  // parent change to report.
  Lifecycle::Reconcile(*root);
}

void Destroy(GameObject* object) {
  // An object below a marked ancestor counts as destroyed already, so it needs no request of its
  // own, and repeated calls do nothing.
  if (object == nullptr || object->IsDestroyed()) return;
  Lifecycle::RequestDestroy(*object);
}

void Destroy(Component* component) {
  if (component == nullptr || component->IsDestroyed()) return;
  // The cast also catches subclasses such as RectTransform; an object must keep its transform for
  // as long as it lives.
  if (dynamic_cast<Transform*>(component) != nullptr) {
    Log::Error("Destroy: the Transform of \"{0}\" cannot be destroyed; destroy the object",
               component->Name());
    return;
  }
  Lifecycle::RequestDestroy(*component);
}

}  // namespace engine
