/*
 * Gives a test an empty engine to work in. The scene, frame loop and clock are shared global
 * state, so they are reset before and after a test, and neither objects nor a changed time scale
 * carry over. Time moves when the test asks for frames, and objects come with or without a
 * RectTransform.
 */
#pragma once
// Scene fixture for the tween components: a fresh scene, frames stepped at 1/64 s.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace Veltrane::TesselonEngine::Tween::testing {

class TweenSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }

  // 16 frames make exactly 0.25 s.
  void Frames(int n) { runner.RunFrames(n); }

  static engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent);
  }
  static engine::GameObject* UiObject(const std::string& name,
                                      engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  }

  engine::FixedStepRunner runner;
};

}  // namespace Veltrane::TesselonEngine::Tween::testing
