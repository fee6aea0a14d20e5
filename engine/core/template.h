#pragma once
// Templates and cloning.
//
// A Template is a named factory: its builder returns a fresh, detached object tree (built with
// std::make_unique<GameObject> and filled in), and Instantiate attaches that tree under a parent.
// Because the tree is detached while it is built, no component gets OnCreated before every object
// and value of the tree is in place.
//
// Instantiate(original, parent) deep-copies a live object: names, active flags, transforms
// (Transform::CloneTransform) and every component whose Clone() returns a copy; a component that
// is not cloneable is left out with a logged error. After the whole copy is built, each copied
// component gets RemapReferences(remap): remap.Remap(handle) turns a handle that pointed into the
// original tree (an object or a component of it) into the handle of its copy, and leaves any other
// handle as it was. Only handles are remapped, and only by components that override the hook.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/core/object.h"

namespace engine {

class HandleRemap {
 public:
  void AddObject(HandleId from, HandleId to) { objects_[Key(from)] = to; }
  void AddComponent(HandleId from, HandleId to) { components_[Key(from)] = to; }
  HandleId MapObject(HandleId id) const { return Map(objects_, id); }
  HandleId MapComponent(HandleId id) const { return Map(components_, id); }

  template <class T>
  Handle<T> Remap(const Handle<T>& h) const {
    if constexpr (std::is_same_v<typename T::HandleBase, GameObject>) {
      return Handle<T>(MapObject(h.Id()));
    } else {
      return Handle<T>(MapComponent(h.Id()));
    }
  }

 private:
  using Table = std::unordered_map<uint64_t, HandleId>;
  static uint64_t Key(HandleId id) { return (uint64_t{id.index} << 32) | id.generation; }
  static HandleId Map(const Table& table, HandleId id) {
    auto it = table.find(Key(id));
    return it != table.end() ? it->second : id;
  }
  Table objects_;
  Table components_;
};

class Template {
 public:
  using Builder = std::function<std::unique_ptr<GameObject>()>;

  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& Name() const { return name_; }
  bool IsValid() const { return static_cast<bool>(build_); }
  // A fresh detached tree; nullptr for an empty template.
  std::unique_ptr<GameObject> Build() const { return build_ ? build_() : nullptr; }

 private:
  std::string name_;
  Builder build_;
};

// Builds the template and attaches it as the last child of `parent` (nullptr: the current scene).
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// Deep-copies `original` and attaches the copy as the last child of `parent` (nullptr: the current
// scene), keeping the original's local values.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// The copy alone, detached; `remap` (optional) receives the original-to-copy handle pairs.
std::unique_ptr<GameObject> CloneTree(const GameObject& original, HandleRemap* remap = nullptr);

// Copies the object of `original` and returns the copy of `original` itself.
template <class T>
requires(std::is_base_of_v<Component, T> &&
         !std::is_same_v<T, Component>) T* Instantiate(const T& original,
                                                       GameObject* parent = nullptr) {
  if (original.GetGameObject() == nullptr) return nullptr;
  HandleRemap remap;
  std::unique_ptr<GameObject> copy = CloneTree(*original.GetGameObject(), &remap);
  Handle<Component> mapped(remap.MapComponent(original.Id()));
  GameObject::Attach(std::move(copy), parent);
  return dynamic_cast<T*>(mapped.Get());
}

}  // namespace engine
