/*
 * Checks that installing the engine services makes input, routines, delayed calls, posted work,
 * tweens and clearing run at their own points of a frame, and that uninstalling stops them. A
 * component and a render hook append words to one shared log, and the test compares the whole
 * sequence, so a change of order fails as surely as a missing call. A second test compares how far
 * a scaled and an unscaled tween get in the same frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/app/engine_services.h"
#include "engine/core/component.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Starts one of each kind of per-frame work and notes when each runs.
class Recorder : public Component {
 public:
  explicit Recorder(Log_& log) : log_(log) {}

 protected:
  void OnStarted() override {
    StartRoutine(Loop());
    InvokeRepeating("tick", 0.0f, 0.0f, [this] { log_.push_back("delayed"); });
    // The tween lasts 100 seconds, so it is still running in the few frames tested and its update
    // callback fires in them.
    tween::To<float>([this] { return value_; }, [this](float v) { value_ = v; }, 1.0f, 100.0f)
        .OnUpdate([this] { log_.push_back("tween"); });
  }
  void OnFrame() override {
    log_.push_back(Input::GetMouseButtonDown(0) ? "frame, mouse down" : "frame");
    // Posted afresh from every frame callback, because a posted call runs once; the log shows it
    // later in the same frame, after the delayed call.
    MainThreadDispatcher::Main().Post([this] { log_.push_back("dispatched"); });
  }
  void OnLateFrame() override { log_.push_back("late"); }

 private:
  Routine Loop() {
    for (;;) {
      log_.push_back("routine");
      co_await NextFrame();
    }
  }
  Log_& log_;
  float value_ = 0.0f;
};

class EngineServicesTest : public testing::CleanEngine {
 protected:
  // Tweens from a test body may hold references to its locals, which are gone by now, so they are
  // dropped before anything can step them again.
  void TearDown() override {
    tween::Tweens::Main().Clear();
    MainThreadDispatcher::Main().Clear();
    CleanEngine::TearDown();
  }
};

TEST_F(EngineServicesTest, EachServiceRunsInItsPhaseWithinOneFrame) {
  FixedStepRunner runner;
  EngineServices services = InstallEngineServices();
  SetBackBufferClearColor({0.0f, 1.0f, 0.0f, 1.0f});
  Log_ log;
  FrameLoop::AddHook(FramePhase::Render, [&log] {
    // The clear has run before hooks added later.
    log.push_back(ReadBackBuffer().GetPixel(0, 0) == Color32{0, 255, 0, 255} ? "render, cleared"
                                                                             : "render");
  });
  GameObject::Create("Recorder")->AddComponent<Recorder>(log);
  runner.RunFrames(1);  // starts everything

  // Drops what the starting frame logged, so the comparison covers one ordinary frame.
  log.clear();
  Input::System().MouseButtonDown(0, {5.0f, 5.0f});  // arrives between frames
  runner.RunFrames(1);
  EXPECT_EQ(log, (Log_{"frame, mouse down", "routine", "delayed", "dispatched", "tween", "late",
                       "render, cleared"}));

  // Uninstalled, the frame loop runs the components alone: input is not stepped either, so the
  // press of the last frame still reads as new, and nothing clears the buffer.
  services.Uninstall();
  // The buffer still holds the green of the last frame. If something still cleared it, pixel (0,
  // 0) would turn red and the hook would log "render" instead of "render, cleared".
  SetBackBufferClearColor({1.0f, 0.0f, 0.0f, 1.0f});
  log.clear();
  runner.RunFrames(1);
  EXPECT_EQ(log, (Log_{"frame, mouse down", "late", "render, cleared"}));
  SetBackBufferClearColor(Color::Black());
}

TEST_F(EngineServicesTest, TweensAdvanceOnScaledTimeUnlessUnscaled) {
  FixedStepRunner runner;
  EngineServices services = InstallEngineServices();
  float a = 0.0f, b = 0.0f;
  tween::Tween scaled = tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 10.0f);
  tween::Tween unscaled = tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 10.0f);
  unscaled.SetUpdate(true);
  Time::SetTimeScale(0.5f);
  runner.RunFrames(8);
  // Eight frames of 1/64 s at half speed give 0.0625 s, against 0.125 s unscaled. These are exact
  // binary fractions, so plain equality holds.
  EXPECT_EQ(scaled.Elapsed(), 8.0f / 128.0f);
  EXPECT_EQ(unscaled.Elapsed(), 8.0f / 64.0f);
  Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace engine
