/*
 * Tests the scheduler of delayed and repeating calls: when a call runs, in what order, and what
 * cancelling or throwing inside a callback does to the rest. The fixture drives the clock by hand,
 * first beginning a frame and then stepping the scheduler, and counts the steps. Callbacks write
 * their label with the step number into a trace, so one comparison checks both order and timing.
 * Calls belong to an owner and carry a name, and can be cancelled by either.
 */
#include "engine/core/delayed_calls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

// A power of two, so sums of steps are exact and a call due after 16 steps runs on step 16, not
// one later through rounding.
constexpr float kStep = 1.0f / 64.0f;
constexpr HandleId kOwnerA{1, 1};
constexpr HandleId kOwnerB{2, 1};

class DelayedCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    calls().Clear();
    step_ = 0;
    trace_.clear();
  }
  void TearDown() override {
    calls().Clear();
    Time::Reset();
  }
  // The counter goes up first so that callbacks see the number of the step they run in, and time
  // moves before Step so that calls due in this frame are found.
  void StepFrame(float dt = kStep) {
    ++step_;
    Time::BeginFrame(dt);
    calls().Step();
  }
  static DelayedCalls& calls() { return DelayedCalls::Main(); }
  std::function<void()> Record(std::string label) {
    return [this, label] { trace_.push_back(label + "@" + std::to_string(step_)); };
  }

  int step_ = 0;
  std::vector<std::string> trace_;
};

TEST_F(DelayedCallsTest, InvokeRunsOnTheFirstStepItsDelayHasPassed) {
  struct Case {
    float delay;
    float timeScale;
    int expectedStep;  // -1: not within 100 steps
  };
  // A delay of 0.1 s is 6.4 steps, so it runs on step 7; 0.25 s is exactly 16 steps, or 32 at half
  // speed. With time stopped a positive delay never passes, but a zero delay still runs. A
  // negative delay acts as zero.
  const Case cases[] = {{0.0f, 1.0f, 1},   {kStep, 1.0f, 1}, {0.1f, 1.0f, 7}, {0.25f, 1.0f, 16},
                        {0.25f, 0.5f, 32}, {0.1f, 0.0f, -1}, {0.0f, 0.0f, 1}, {-1.0f, 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " scale " << c.timeScale);
    // Called by hand because gtest runs it once per test, while each case needs a fresh clock,
    // step count and scheduler.
    SetUp();
    Time::SetTimeScale(c.timeScale);
    int ranAt = -1;
    calls().Invoke(kOwnerA, "Go", c.delay, [&] { ranAt = step_; });
    EXPECT_TRUE(calls().IsPending(kOwnerA, "Go"));
    while (ranAt < 0 && step_ < 100)
      StepFrame();
    EXPECT_EQ(ranAt, c.expectedStep);
    EXPECT_EQ(calls().IsPending(kOwnerA, "Go"), c.expectedStep < 0);
  }
}

TEST_F(DelayedCallsTest, DueOrderWithTiesInSchedulingOrderAndBigStepsMatchSmallOnes) {
  auto schedule = [this] {
    calls().Invoke(kOwnerA, "b", 0.0625f, Record("b"));
    calls().InvokeRepeating(kOwnerA, "tick", 0.03125f, 0.03125f, Record("tick"));
    calls().Invoke(kOwnerB, "a", 0.03125f, Record("a"));
    calls().Invoke(kOwnerA, "c", 0.0625f, Record("c"));
    calls().Invoke(kOwnerB, "d", 0.078125f, Record("d"));
  };
  schedule();
  for (int i = 0; i < 6; ++i)
    StepFrame();
  // Delays of 0.03125, 0.0625 and 0.078125 s are 2, 4 and 5 steps. On step 4 the repeat runs
  // between "b" and "c": it keeps the place it was first scheduled in and does not move behind
  // later calls.
  EXPECT_EQ(trace_,
            (std::vector<std::string>{"tick@2", "a@2", "b@4", "tick@4", "c@4", "d@5", "tick@6"}));

  SetUp();
  schedule();
  // One step of 0.09375 s makes the repeat due three times, at 0.03125, 0.0625 and 0.09375. The
  // runs are mixed with the other calls by due time, not made in one go.
  StepFrame(6 * kStep);
  EXPECT_EQ(trace_,
            (std::vector<std::string>{"tick@1", "a@1", "b@1", "tick@1", "c@1", "d@1", "tick@1"}));
}

TEST_F(DelayedCallsTest, ZeroPeriodRepeatsOncePerFrameAndLateSchedulingWaitsForNextStep) {
  calls().InvokeRepeating(kOwnerA, "every", 0.0f, 0.0f, Record("every"));
  int tiny = 0;
  // With the period taken as given, catching up a 1 s step would need about 1e30 runs.
  calls().InvokeRepeating(kOwnerA, "tiny", 0.0f, 1e-30f, [&] { ++tiny; });
  calls().Invoke(kOwnerA, "spawn", 0.0f, [this] {
    trace_.push_back("spawn@" + std::to_string(step_));
    // Already due when scheduled, yet held back until step 2; otherwise a callback that schedules
    // itself with no delay could keep one step going forever.
    calls().Invoke(kOwnerA, "late", 0.0f, Record("late"));
  });
  StepFrame(1.0f);
  StepFrame(1.0f);
  EXPECT_EQ(trace_, (std::vector<std::string>{"every@1", "spawn@1", "every@2", "late@2"}));
  EXPECT_EQ(tiny, 2 * 1024 + 1);  // raised to the minimum period: 0, 1/1024, ..., 2
}

TEST_F(DelayedCallsTest, CallbacksMayCancelThemselvesAndOthers) {
  int ticks = 0;
  calls().InvokeRepeating(kOwnerA, "tick", kStep, kStep, [&] {
    if (++ticks == 3) calls().Cancel(kOwnerA, "tick");
  });
  calls().Invoke(kOwnerA, "killer", 2 * kStep, [this] {
    trace_.push_back("killer@" + std::to_string(step_));
    calls().Cancel(kOwnerA, "victim");
  });
  // Same due time, scheduled later: cancelled before its turn. Both calls of the name go.
  calls().Invoke(kOwnerA, "victim", 2 * kStep, Record("victim"));
  calls().Invoke(kOwnerA, "victim", 4 * kStep, Record("victim"));
  calls().Invoke(kOwnerB, "other", 3 * kStep, Record("other"));
  calls().Invoke(kOwnerA, "gone", 3 * kStep, Record("gone"));

  StepFrame();
  StepFrame();
  EXPECT_FALSE(calls().IsPending(kOwnerA, "victim"));
  EXPECT_TRUE(calls().IsPending(kOwnerA));
  // Takes the repeat and "gone", which is due on step 3. The other owner's call is due on the same
  // step and still runs.
  calls().CancelAll(kOwnerA);
  EXPECT_FALSE(calls().IsPending(kOwnerA));
  EXPECT_TRUE(calls().IsPending(kOwnerB));
  for (int i = 0; i < 5; ++i)
    StepFrame();
  EXPECT_EQ(ticks, 2);  // the repeat went with CancelAll
  EXPECT_EQ(trace_, (std::vector<std::string>{"killer@2", "other@3"}));

  SetUp();
  ticks = 0;
  calls().InvokeRepeating(kOwnerA, "tick", 0.0f, kStep, [&] {
    if (++ticks == 3) calls().Cancel(kOwnerA, "tick");
  });
  StepFrame(10 * kStep);  // would catch up ten times, stops at the cancel
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(calls().IsPending(kOwnerA, "tick"));
}

// A throw that is not a std::exception leaves Step, but the scheduler must not stay "stepping":
// a stuck step never sweeps, so every cancelled call would keep its captures alive for good.
TEST_F(DelayedCallsTest, AnyExceptionLeavingStepEndsTheStep) {
  calls().Invoke(kOwnerA, "throws", 0.0f, [] { throw 7; });
  EXPECT_THROW(StepFrame(), int);
  auto captured = std::make_shared<int>(1);
  std::weak_ptr<int> watch = captured;
  calls().Invoke(kOwnerA, "later", kStep, [captured] {});
  // Leaves the scheduled call as the only holder, so the weak pointer expires exactly when the
  // scheduler lets go of the callback.
  captured.reset();
  calls().Cancel(kOwnerA, "later");
  calls().Invoke(kOwnerB, "kept", kStep, Record("kept"));
  // Also shows that the call that threw is not tried again, or this step would throw too.
  StepFrame();
  EXPECT_EQ(trace_, (std::vector<std::string>{"kept@2"}));
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace engine
