/*
 * Checks how long work started by a component lives: a routine ends when its object is
 * deactivated, while a delayed call goes on until the object is destroyed. The fixture clears the
 * shared scene, frame loop, clock and schedulers around the test and installs one hook that steps
 * both schedulers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Routines and delayed calls owned by a component end with it (or with its object's activity).
class Worker : public Component {
 public:
  explicit Worker(std::vector<std::string>& log) : log_(&log) {}
  Routine Ticks() {
    for (;;) {
      log_->push_back("tick");
      co_await NextFrame();
    }
  }

 private:
  std::vector<std::string>* log_;
};

class ComponentWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    RoutineScheduler::Main().Clear();
    DelayedCalls::Main().Clear();
    // Has to come after FrameLoop::Reset. This hook is what steps the routines and delayed calls
    // here; without it, frames would pass and neither would advance.
    FrameLoop::AddHook(FramePhase::Routines, [] {
      RoutineScheduler::Main().Step();
      DelayedCalls::Main().Step();
    });
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    RoutineScheduler::Main().Clear();
    DelayedCalls::Main().Clear();
    Time::Reset();
  }
  std::vector<std::string> log;
};

TEST_F(ComponentWorkTest, RoutinesFollowActivityAndInvokesFollowLife) {
  GameObject* object = GameObject::Create("worker");
  auto* worker = object->AddComponent<Worker>(log);
  RoutineId id = worker->StartRoutine(worker->Ticks());
  worker->Invoke("later", 0.5f, [this] { log.push_back("later"); });
  FixedStepRunner runner;
  runner.RunFrames(2);
  // Three ticks for two frames: StartRoutine runs the body at once up to its first wait, then each
  // frame resumes it once.
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick"}));

  worker->SetEnabled(false);  // disabling keeps both
  EXPECT_TRUE(RoutineScheduler::Main().IsRunning(id));
  object->SetActive(false);  // deactivating ends the routine, not the delayed call
  EXPECT_FALSE(RoutineScheduler::Main().IsRunning(id));
  EXPECT_TRUE(worker->IsInvoking("later"));
  EXPECT_EQ(worker->StartRoutine(worker->Ticks()), RoutineId{});  // refused while inactive

  // Activated again first, so that the destruction, and not inactivity, is what ends the delayed
  // call.
  object->SetActive(true);
  Destroy(object);
  // The call was due after 0.5 s. Another full second passes after the destroying frame, so a
  // surviving call would have shown up in the log.
  runner.RunFrames(1);
  runner.RunSeconds(1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "later"), 0);
}

}  // namespace
}  // namespace engine
