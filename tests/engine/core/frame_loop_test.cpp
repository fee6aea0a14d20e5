/*
 * Tests the frame loop: the fixed order of its phases, changes to hooks while they run, refusal of
 * a nested frame, exact clocks under fixed steps, and application-wide broadcasts. A component and
 * named hooks write into one log, and comparing it with a full expected list checks order and
 * completeness at once. Scene, frame loop and clock are static, so the fixture resets them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Logs its tag with each callback it receives, and can ask for its own destruction during the late
// frame.
class Stepper : public Component {
 public:
  Stepper(std::string tag, Log_& log) : tag_(std::move(tag)), log_(&log) {}
  bool destroySelfInLateFrame = false;

 protected:
  void OnStarted() override { Note("Started"); }
  void OnFrame() override { Note("Frame"); }
  void OnLateFrame() override {
    Note("LateFrame");
    if (destroySelfInLateFrame) Destroy(GetGameObject());
  }
  void OnDisposed() override { Note("Disposed"); }
  void OnAppPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
  void OnAppQuitting() override { Note("Quitting"); }

 private:
  void Note(const char* event) { log_->push_back(tag_ + ":" + event); }
  std::string tag_;
  Log_* log_;
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
  }
  // Hands over the log and leaves it empty, so that the next comparison sees only what happened
  // since.
  Log_ Take() { return std::exchange(log, {}); }
  void Hook(FramePhase phase, std::string name) {
    FrameLoop::AddHook(phase, [this, name] { log.push_back(name); });
  }

  Log_ log;
};

TEST_F(FrameLoopTest, PhasesRunInOrder) {
  // Hooks added in reverse phase order: a phase's place, not the order of adding, decides.
  Hook(FramePhase::Render, "render");
  Hook(FramePhase::Destroy, "destroy");
  Hook(FramePhase::LateFrame, "late");
  Hook(FramePhase::Tweens, "tweens");
  Hook(FramePhase::Routines, "routines");
  Hook(FramePhase::Frame, "frame");
  Hook(FramePhase::Input, "input");
  GameObject::Create("a")->AddComponent<Stepper>("a", log)->destroySelfInLateFrame = true;
  FixedStepRunner runner;
  runner.RunFrames(1);
  // Within a phase the components come before the hooks, as "a:Frame" before "frame" shows. The
  // destruction asked for in the late frame is carried out in the same frame, ahead of the Destroy
  // hook and rendering.
  EXPECT_EQ(Take(), (Log_{"input", "a:Started", "a:Frame", "frame", "routines", "tweens",
                          "a:LateFrame", "late", "a:Disposed", "destroy", "render"}));
}

TEST_F(FrameLoopTest, HooksSurviveRemovingSelfAndNeighbour) {
  // Declared before the first hook so that its callback can capture it; both ids are filled in by
  // the time a frame runs the callback.
  FrameHookId second = 0;
  FrameHookId first = FrameLoop::AddHook(FramePhase::Routines, [&] {
    log.push_back("first");
    // The callback goes on using its captures after removing itself, so the loop must keep it
    // alive until it returns.
    FrameLoop::RemoveHook(first);
    FrameLoop::RemoveHook(second);
    FrameLoop::AddHook(FramePhase::Routines, [&] { log.push_back("added"); });
  });
  second = FrameLoop::AddHook(FramePhase::Routines, [&] { log.push_back("second"); });
  Hook(FramePhase::Routines, "third");
  FixedStepRunner runner;
  runner.RunFrames(1);
  // The removed neighbour is skipped in the same frame, the third hook still gets its turn, and
  // the hook added meanwhile waits for the next frame, where it comes last.
  EXPECT_EQ(Take(), (Log_{"first", "third"}));
  runner.RunFrames(1);
  EXPECT_EQ(Take(), (Log_{"third", "added"}));
  EXPECT_FALSE(FrameLoop::RemoveHook(first));
}

TEST_F(FrameLoopTest, NestedRunFrameIsRefused) {
  LogCapture capture;
  int frames = 0;
  FrameLoop::AddHook(FramePhase::Frame, [&] {
    ++frames;
    EXPECT_TRUE(FrameLoop::InFrame());
    FrameLoop::RunFrame(1.0f / 64);
  });
  FrameLoop::RunFrame(1.0f / 64);
  // Had the inner call run, this hook would have called itself again without end. The refused call
  // does not advance the frame count either.
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FALSE(FrameLoop::InFrame());
  EXPECT_TRUE(
      capture.Contains(LogLevel::Error, "FrameLoop: RunFrame called inside a frame; ignored"));
}

TEST_F(FrameLoopTest, FixedStepsAdvanceAllClocksExactly) {
  {
    // The extra scope ends the runner before the last check, since its fixed clock applies only
    // while it exists.
    FixedStepRunner runner;
    runner.RunSeconds(1.0);
    EXPECT_EQ(Time::FrameCount(), 64);
    EXPECT_EQ(Time::TimeSinceStart(), 1.0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 1.0);
    Time::SetTimeScale(0.5f);
    // 64 frames of 1/64 s at half speed add 0.5 s of scaled time, giving 1.5, and a full second of
    // unscaled and real time, giving 2.
    runner.RunFrames(64);
    EXPECT_EQ(Time::DeltaTime(), 1.0f / 128);
    EXPECT_EQ(Time::TimeSinceStart(), 1.5);
    EXPECT_EQ(Time::UnscaledTimeSinceStart(), 2.0);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 2.0);
    // 0.01 s is less than one step of 0.015625 s and still costs a frame: 64 + 64 + 1 = 129.
    runner.RunSeconds(0.01);  // a part of a step still takes a whole one
    EXPECT_EQ(Time::FrameCount(), 129);
  }
  // The runner gone, real time comes from the steady clock again.
  EXPECT_LT(Time::RealtimeSinceStartup(), 1.0);
}

TEST_F(FrameLoopTest, BroadcastsReachEveryCreatedComponentInOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Stepper>("a", log);
  GameObject* b = GameObject::Create("b", a);
  // Disabled, and soon under an inactive parent as well; neither keeps it from being told.
  b->AddComponent<Stepper>("b", log)->SetEnabled(false);
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Stepper>("k", log);
  DontDestroyOnLoad(kept);
  GameObject* never = GameObject::Create("never");
  never->SetActive(false);
  never->AddComponent<Stepper>("n", log);  // never created: left out
  a->SetActive(false);                     // created, now inactive: still told
  FrameLoop::BroadcastAppPaused(true);
  FrameLoop::BroadcastAppPaused(false);
  FrameLoop::BroadcastAppQuitting();
  // Each broadcast reaches the components in full before the next begins, a parent ahead of its
  // child. The object kept across scene loads is included too.
  EXPECT_EQ(Take(), (Log_{"a:Paused", "b:Paused", "k:Paused", "a:Resumed", "b:Resumed", "k:Resumed",
                          "a:Quitting", "b:Quitting", "k:Quitting"}));
}

}  // namespace
}  // namespace engine
