/*
 * Steps the main routine scheduler by hand and checks on which step each wait resumes, how
 * starting, stopping and nesting interact, and when coroutine frames are destroyed. Time comes
 * from fixed steps and a fake realtime clock, so the expected step numbers are exact. Routines
 * report through the global step counter and trace, which the fixture clears; tests that loop over
 * cases call SetUp again for each one.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A power of two is exact in binary floating point, so summed steps do not drift: 0.25 s is
// exactly 16 steps.
constexpr float kStep = 1.0f / 64.0f;

// Stays 0 until the first StepFrame, so a routine that records 0 ran on inside Start without
// suspending.
int g_step = 0;
double g_realtime = 0.0;
std::vector<std::string> g_trace;

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    g_step = 0;
    g_realtime = 0.0;
    g_trace.clear();
    // Replaces the real clock with a value that StepFrame advances, so realtime waits resume on a
    // predictable step.
    Time::SetRealtimeSource([] { return g_realtime; });
  }
  void TearDown() override {
    RoutineScheduler::Main().Clear();
    Time::Reset();
  }
  // The counter and both clocks advance before Step, so a resumed routine sees the values of the
  // new frame.
  static void StepFrame() {
    ++g_step;
    g_realtime += kStep;
    Time::BeginFrame(kStep);
    RoutineScheduler::Main().Step();
  }
  static RoutineScheduler& S() { return RoutineScheduler::Main(); }
};

// As a local of a coroutine, it counts the destruction of that coroutine's frame. If the counter
// is a local of the test, the routine must end or be cleared before the test returns, because the
// destructor writes through the pointer.
struct Probe {
  int* destroyed;
  ~Probe() { ++*destroyed; }
};

// The two only need to differ, as StopAll selects routines by owner.
constexpr HandleId kOwnerA{1, 1};
constexpr HandleId kOwnerB{2, 1};

struct TimingCase {
  const char* name;
  float timeScale;
  std::function<Routine(int*)> routine;
  int expectedStep;  // -1: not within 100 steps
};

TEST_F(RoutineTest, WaitsResumeOnTheirStep) {
  const TimingCase cases[] = {
      {"NextFrame", 1.0f,
       [](int* at) -> Routine {
         co_await NextFrame();
         *at = g_step;
       },
       1},
      {"WaitFrames(0)", 1.0f,
       [](int* at) -> Routine {
         // Zero frames does not suspend at all, whereas WaitSeconds(0) and WaitRealtime(0) still
         // give up one step.
         co_await WaitFrames(0);
         *at = g_step;
       },
       0},
      {"WaitFrames(1)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitFrames(1);
         *at = g_step;
       },
       1},
      {"WaitFrames(3)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitFrames(3);
         *at = g_step;
       },
       3},
      {"WaitSeconds(0)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitSeconds(0);
         *at = g_step;
       },
       1},
      {"WaitSeconds(1/64)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitSeconds(kStep);
         *at = g_step;
       },
       1},
      {"WaitSeconds(0.1)", 1.0f,
       [](int* at) -> Routine {
         // 0.1 s is 6.4 steps of 1/64 s, so the wait ends on step 7.
         co_await WaitSeconds(0.1f);
         *at = g_step;
       },
       7},
      {"WaitSeconds(0.25)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitSeconds(0.25f);
         *at = g_step;
       },
       16},
      {"WaitSeconds(0.25) at scale 0.5", 0.5f,
       [](int* at) -> Routine {
         co_await WaitSeconds(0.25f);
         *at = g_step;
       },
       32},
      {"WaitSeconds(0.25) at scale 0", 0.0f,
       [](int* at) -> Routine {
         // Scaled time stands still, so the loop gives up at step 100 with the result still -1.
         co_await WaitSeconds(0.25f);
         *at = g_step;
       },
       -1},
      {"WaitRealtime(0.25) at scale 0", 0.0f,
       [](int* at) -> Routine {
         co_await WaitRealtime(0.25f);
         *at = g_step;
       },
       16},
      {"WaitRealtime(0)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitRealtime(0);
         *at = g_step;
       },
       1},
      {"WaitUntil(step >= 5)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitUntil([] { return g_step >= 5; });
         *at = g_step;
       },
       5},
      {"WaitUntil(already true)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitUntil([] { return true; });
         *at = g_step;
       },
       0},
      {"WaitWhile(step < 4)", 1.0f,
       [](int* at) -> Routine {
         co_await WaitWhile([] { return g_step < 4; });
         *at = g_step;
       },
       4},
      {"two waits in a row", 1.0f,
       [](int* at) -> Routine {
         co_await WaitFrames(2);
         // Counts from step 2, where the first wait ended: 0.0625 s is 4 steps, and 2 + 4 = 6.
         co_await WaitSeconds(0.0625f);
         *at = g_step;
       },
       6},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must come before SetTimeScale, because it resets Time along with the counters.
    SetUp();
    Time::SetTimeScale(c.timeScale);
    int at = -1;
    RoutineId id = S().Start(kOwnerA, c.routine(&at));
    while (at < 0 && g_step < 100)
      StepFrame();
    EXPECT_EQ(at, c.expectedStep);
    EXPECT_EQ(S().IsRunning(id), c.expectedStep < 0);
    // Ends a routine that is still waiting before at, which it points to, goes out of scope.
    S().Clear();
  }
}

// The name is taken by value so that it lives in the coroutine frame; a reference to a temporary
// would dangle after the first suspension.
Routine Logger(std::string name, int frames) {
  g_trace.push_back(name + " start");
  for (int i = 1; i <= frames; ++i) {
    co_await NextFrame();
    g_trace.push_back(name + " " + std::to_string(g_step));
  }
}

Routine Spawner() {
  co_await NextFrame();
  // Start runs the child up to its first co_await before it returns, so "child start" is traced
  // ahead of "spawner 1". The child is not resumed in this step; its waits end on steps 2 and 3.
  RoutineScheduler::Main().Start(kOwnerA, Logger("child", 2));
  g_trace.push_back("spawner " + std::to_string(g_step));
}

TEST_F(RoutineTest, StartRunsToFirstSuspensionAndLateStartsWaitForNextStep) {
  RoutineId id = S().Start(kOwnerA, Spawner());
  EXPECT_TRUE(g_trace.empty());
  EXPECT_TRUE(S().IsRunning(id));
  StepFrame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"child start", "spawner 1"}));
  EXPECT_FALSE(S().IsRunning(id));  // finished
  StepFrame();
  StepFrame();
  StepFrame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"child start", "spawner 1", "child 2", "child 3"}));
  EXPECT_EQ(S().RunningCount(), 0u);
}

// Global because a routine needs ids that exist only once Start has returned. Each Stopper
// suspends before reading them, so all three are filled in by then.
RoutineId g_ids[3];
int g_destroyed[3];

// Each waits a frame at a time; on its first resume routine 0 stops routine 1 (not yet resumed
// in that Step) and routine 2 stops itself.
Routine Stopper(int index) {
  Probe probe{&g_destroyed[index]};
  for (;;) {
    co_await NextFrame();
    g_trace.push_back("resumed " + std::to_string(index));
    if (index == 0) RoutineScheduler::Main().Stop(g_ids[1]);
    if (index == 2) {
      // The frame of a running coroutine cannot be torn down beneath it, so the code continues to
      // its next co_await and the trace line below is still written.
      RoutineScheduler::Main().Stop(g_ids[2]);
      g_trace.push_back("after self-stop");
    }
  }
}

TEST_F(RoutineTest, StopDuringStepAndSelfStopDestroyFrames) {
  for (int i = 0; i < 3; ++i) {
    g_destroyed[i] = 0;
    g_ids[i] = S().Start(kOwnerA, Stopper(i));
  }
  StepFrame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"resumed 0", "resumed 2", "after self-stop"}));
  EXPECT_EQ(g_destroyed[0], 0);
  EXPECT_EQ(g_destroyed[1], 1);
  EXPECT_EQ(g_destroyed[2], 1);  // destroyed at its next suspension
  EXPECT_TRUE(S().IsRunning(g_ids[0]));
  EXPECT_FALSE(S().IsRunning(g_ids[1]));
  EXPECT_FALSE(S().IsRunning(g_ids[2]));
  StepFrame();
  EXPECT_EQ(g_trace.back(), "resumed 0");
  EXPECT_EQ(S().RunningCount(), 1u);
  // A suspended routine is destroyed inside Stop itself, with no further step needed.
  S().Stop(g_ids[0]);
  EXPECT_EQ(g_destroyed[0], 1);
}

Routine Inner(int* destroyed) {
  Probe probe{destroyed};
  co_await WaitSeconds(10.0f);
}

// Both probes share one counter, so ending a waiting Outer adds 2: one for its own frame and one
// for the nested Inner.
Routine Outer(int* destroyed) {
  Probe probe{destroyed};
  co_await Inner(destroyed);
}

TEST_F(RoutineTest, StopAllDestroysTheOwnersFramesIncludingNestedOnes) {
  int destroyedA = 0;
  int destroyedB = 0;
  RoutineId a1 = S().Start(kOwnerA, Outer(&destroyedA));
  RoutineId a2 = S().Start(kOwnerA, Inner(&destroyedA));
  RoutineId b = S().Start(kOwnerB, Outer(&destroyedB));
  StepFrame();
  S().StopAll(kOwnerA);
  EXPECT_EQ(destroyedA, 3);  // Outer's and Inner's locals of a1, Inner's of a2
  EXPECT_EQ(destroyedB, 0);
  EXPECT_FALSE(S().IsRunning(a1));
  EXPECT_FALSE(S().IsRunning(a2));
  EXPECT_TRUE(S().IsRunning(b));
  S().Clear();
  EXPECT_EQ(destroyedB, 2);
  EXPECT_EQ(S().RunningCount(), 0u);
}

Routine Child(bool fail) {
  g_trace.push_back("child " + std::to_string(g_step));
  co_await WaitFrames(2);
  g_trace.push_back("child done " + std::to_string(g_step));
  if (fail) throw std::runtime_error("child failed");
}

Routine Parent(bool fail) {
  g_trace.push_back("parent " + std::to_string(g_step));
  try {
    // Child starts in the same step, and an exception that leaves it is rethrown here, where the
    // parent can catch it.
    co_await Child(fail);
  } catch (const std::runtime_error& e) {
    g_trace.push_back(std::string("caught ") + e.what());
  }
  g_trace.push_back("parent back " + std::to_string(g_step));
  co_await NextFrame();
  g_trace.push_back("parent done " + std::to_string(g_step));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParent) {
  for (bool fail : {false, true}) {
    SetUp();
    RoutineId id = S().Start(kOwnerA, Parent(fail));
    for (int i = 0; i < 4; ++i)
      StepFrame();
    // Child waits from step 0 to step 2 and the parent carries on within that step, losing no
    // frame; its own NextFrame then ends on step 3.
    std::vector<std::string> expected = {"parent 0", "child 0", "child done 2"};
    if (fail) expected.push_back("caught child failed");
    expected.insert(expected.end(), {"parent back 2", "parent done 3"});
    EXPECT_EQ(g_trace, expected);
    EXPECT_FALSE(S().IsRunning(id));
  }
}

Routine Thrower() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, EscapingExceptionIsLoggedAndEndsTheRoutine) {
  LogCapture log;
  RoutineId id = S().Start(kOwnerA, Thrower());
  // The exception does not leave Step: the scheduler logs it and drops the routine.
  StepFrame();
  EXPECT_FALSE(S().IsRunning(id));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine ended by an exception: boom"));
  EXPECT_EQ(S().RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
