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
#include "ui/tween_parts.h"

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

// Stand-ins for the sprite, line and audio parts.
class FakeSprite : public engine::Component, public SpriteRendererPart {
 public:
  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color c) override { color = c; }
  engine::Vector2 GetSize() const override { return size; }
  void SetSize(engine::Vector2 s) override { size = s; }
  engine::Color color = engine::Color::White();
  engine::Vector2 size{1, 1};
};

class FakeLine : public engine::Component, public LineRendererPart {
 public:
  engine::Color GetStartColor() const override { return start; }
  void SetStartColor(engine::Color c) override { start = c; }
  engine::Color GetEndColor() const override { return end; }
  void SetEndColor(engine::Color c) override { end = c; }
  engine::Color start{1, 0, 0, 0.5f};
  engine::Color end{0, 0, 1, 1};
};

class FakeAudio : public engine::Component, public AudioSourcePart {
 public:
  float GetVolume() const override { return volume; }
  void SetVolume(float v) override { volume = v; }
  float volume = 1.0f;
};

}  // namespace Veltrane::TesselonEngine::Tween::testing
