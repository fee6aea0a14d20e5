#pragma once
// Fixed-step driving of the main tween manager, 1/64 s a frame (exact in float).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine::tween::testing {

inline constexpr float kStep = 1.0f / 64.0f;

// A thing with a handle, to key tweens by, without a scene.
struct Keyed {
  using HandleBase = Keyed;
  Keyed() : id(GlobalHandleRegistry<Keyed>().Register(this)) {}
  ~Keyed() { GlobalHandleRegistry<Keyed>().Unregister(id); }
  Keyed(const Keyed&) = delete;
  Keyed& operator=(const Keyed&) = delete;
  Handle<Keyed> GetHandle() const { return Handle<Keyed>(id); }
  HandleId id;
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Main().Clear(); }
  void TearDown() override { Tweens::Main().Clear(); }

  // Steps whole frames of kStep for `seconds` (rounded to frames).
  void Run(float seconds) {
    int frames = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < frames; ++i)
      Frame(kStep);
  }
  void Frame(float dt) {
    now += dt;
    Tweens::Main().Step(dt, dt);
  }

  // Callback that appends `name` to the log.
  std::function<void()> Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }

  float now = 0.0f;
  std::vector<std::string> log;
};

}  // namespace engine::tween::testing
