#pragma once
// Generation-checked handles. Anything that can be destroyed while something else still refers
// to it (objects, components, textures, render textures) registers itself in the registry of its
// handle base type; a handle stores (slot, generation) and resolves to nullptr once the thing is
// gone, even if the slot has been reused since. Main thread only.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const HandleId&) const = default;
};

template <class Base>
class HandleRegistry {
 public:
  HandleId Register(Base* target) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.target = target;
    if (++slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
  }

  void Unregister(HandleId id) {
    if (id.IsNull() || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation || slot.target == nullptr) return;
    slot.target = nullptr;
    free_.push_back(id.index);
  }

  Base* Resolve(HandleId id) const {
    if (id.IsNull() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

  size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    Base* target = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// One registry per handle base type (a type declares `using HandleBase = ...;`).
template <class Base>
HandleRegistry<Base>& GlobalHandleRegistry() {
  static HandleRegistry<Base> registry;
  return registry;
}

template <class T>
class Handle {
 public:
  using Base = typename T::HandleBase;

  constexpr Handle() = default;
  constexpr explicit Handle(HandleId id) : id_(id) {}
  // A handle to a derived type converts to a handle to its base.
  template <class U>
    requires std::is_base_of_v<T, U>
  constexpr Handle(const Handle<U>& other) : id_(other.Id()) {}  // NOLINT

  T* Get() const { return static_cast<T*>(GlobalHandleRegistry<Base>().Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  constexpr HandleId Id() const { return id_; }
  constexpr bool operator==(const Handle& o) const { return id_ == o.id_; }

 private:
  HandleId id_;
};

// Turns a handle of a base into one of a derived type; null unless the target is a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& h) {
  T* t = h.Get();
  if (t == nullptr || dynamic_cast<U*>(t) == nullptr) return {};
  return Handle<U>(h.Id());
}

}  // namespace engine
