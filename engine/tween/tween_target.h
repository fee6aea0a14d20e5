#pragma once
// What a tween animates, seen from the tween library: an identity to kill by and a liveness test.
// The identity is the target's handle id (with its handle type), never its address: a new object
// at the address of a destroyed one is another target, so killing it cannot reach the old tweens.
// The library never resolves the key; shortcuts for scene types add a handle check as `isAlive`,
// so a tween whose object was destroyed simply ends.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace engine::tween {

// A handle id tagged with its handle type's registry; the default key names nothing.
struct TargetKey {
  const void* registry = nullptr;
  HandleId id;

  template <class T>
  static TargetKey Of(const Handle<T>& handle) {
    if (handle.Id().IsNull()) return {};
    return {&GlobalHandleRegistry<typename Handle<T>::Base>(), handle.Id()};
  }
  // Anything with a handle: components, objects, textures.
  template <class T>
  requires requires(const T& t) { t.GetHandle(); }
  static TargetKey Of(const T* object) {
    return object != nullptr ? Of(object->GetHandle()) : TargetKey{};
  }

  bool IsNull() const { return registry == nullptr || id.IsNull(); }
  bool operator==(const TargetKey&) const = default;
};

struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(TargetKey key_, std::function<bool()> isAlive_ = {})  // NOLINT: {key} reads well
      : key(key_), isAlive(std::move(isAlive_)) {}
  template <class T>
  requires requires(const T& t) { t.GetHandle(); }
  TweenTarget(const T* object, std::function<bool()> isAlive_ = {})  // NOLINT: {&obj} reads well
      : key(TargetKey::Of(object)), isAlive(std::move(isAlive_)) {}

  TargetKey key;                  // groups tweens for Kill(key); may be null
  std::function<bool()> isAlive;  // empty: always alive

  bool Alive() const { return !isAlive || isAlive(); }
};

// How a tween with more than one loop continues after each loop.
enum class LoopType {
  Restart,      // jump back to the start values
  Yoyo,         // play the next loop backwards
  Incremental,  // continue from the end, adding (end - start) each loop; sequences restart
};

}  // namespace engine::tween
