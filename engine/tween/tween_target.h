#pragma once
// What a tween animates, seen from the tween library: an identity to kill by and a liveness test.
// The library never dereferences `key`; shortcuts for scene types pass the object's address and a
// handle check, so a tween whose object was destroyed simply ends.

#include <functional>
#include <utility>

namespace engine::tween {

struct TweenTarget {
  TweenTarget() = default;
  TweenTarget(const void* key_, std::function<bool()> isAlive_ = {})  // NOLINT: {&obj} reads well
      : key(key_), isAlive(std::move(isAlive_)) {}

  const void* key = nullptr;      // groups tweens for Kill(key); may be null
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
