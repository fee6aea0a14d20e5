/*
 * Tests single tweens, from value kinds and easing to loops, killing, targets and time control.
 * Tweens read and write plain values through getter and setter callbacks, and the fixture moves
 * the shared manager forward in exact steps of 1/64 s, so most results can be compared with
 * hand-worked numbers. Callback order is checked through the fixture's log. Tests that step to
 * absolute times subtract the fixture's running clock, which only Frame advances.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/tween/tween.h"
#include "tween_fixture.h"

namespace engine::tween {
namespace {

using testing::kStep;
using testing::TweenTest;

// The callbacks hold this box's address, so it must not be moved or destroyed while a tween may
// still use it.
template <class T>
struct Box {
  T value{};
  std::function<T()> Get() {
    return [this] { return value; };
  }
  std::function<void(T)> Set() {
    return [this](T v) { value = v; };
  }
};

TEST_F(TweenTest, EachValueKindAtChosenTimes) {
  Box<float> f{2.0f};
  Box<int> i{0};
  Box<Vector2> v2{{0, 0}};
  Box<Vector3> v3{{1, 1, 1}};
  Box<Color> c{{1, 1, 1, 0}};
  To(f.Get(), f.Set(), 6.0f, 1.0f).SetEase(Ease::Linear);
  To(i.Get(), i.Set(), 10, 1.0f).SetEase(Ease::Linear);
  To(v2.Get(), v2.Set(), Vector2{4, -8}, 1.0f).SetEase(Ease::Linear);
  To(v3.Get(), v3.Set(), Vector3{0.8f, 0.8f, 0.8f}, 1.0f).SetEase(Ease::Linear);
  To(c.Get(), c.Set(), Color{1, 1, 1, 1}, 1.0f).SetEase(Ease::Linear);

  struct Row {
    float at;
    float f;
    int i;
    Vector2 v2;
    float v3;
    float alpha;
  };
  // Each row is a fraction of the way from start to end: at 0.25 the float is 2 + 0.25 * 4 = 3 and
  // the vector part is 1 - 0.25 * 0.2 = 0.95.
  const Row rows[] = {
      {0.25f, 3.0f, 3, {1, -2}, 0.95f, 0.25f},  // 2.5 rounds away from zero
      {0.5f, 4.0f, 5, {2, -4}, 0.9f, 0.5f},
      {1.0f, 6.0f, 10, {4, -8}, 0.8f, 1.0f},
  };
  for (const Row& row : rows) {
    // Row times are absolute, so only the difference from the current time is run.
    Run(row.at - now);
    SCOPED_TRACE(row.at);
    EXPECT_FLOAT_EQ(f.value, row.f);
    EXPECT_EQ(i.value, row.i);
    EXPECT_EQ(v2.value, row.v2);
    EXPECT_FLOAT_EQ(v3.value.x, row.v3);
    EXPECT_FLOAT_EQ(v3.value.z, row.v3);
    EXPECT_FLOAT_EQ(c.value.a, row.alpha);
    EXPECT_FLOAT_EQ(c.value.r, 1.0f);
  }
  EXPECT_EQ(Tweens::Main().ActiveCount(), 0u);  // all auto-killed at their end
}

TEST_F(TweenTest, DefaultEaseByFromAndCustomEase) {
  Box<float> to{0}, by{10}, from{5}, curve{0};
  // After a quarter, OutQuad gives 1 - 0.75 * 0.75 = 0.4375.
  To(to.Get(), to.Set(), 1.0f, 1.0f);  // default OutQuad
  // By takes an offset: 10 + 4 ends at 14.
  By(by.Get(), by.Set(), 4.0f, 1.0f).SetEase(Ease::Linear);
  // From swaps the ends: it runs from the given 1 back to the value the box already held, so a
  // quarter gives 1 + 0.25 * 4 = 2.
  From(from.Get(), from.Set(), 1.0f, 1.0f).SetEase(Ease::Linear);
  // The curve reaches 1 at half time, so a quarter gives half of 8, and the value then holds at 8.
  To(curve.Get(), curve.Set(), 8.0f, 1.0f).SetEase(AnimationCurve{{0, 0}, {0.5f, 1}, {1, 1}});
  Run(0.25f);
  EXPECT_FLOAT_EQ(to.value, 0.4375f);
  EXPECT_FLOAT_EQ(by.value, 11.0f);
  EXPECT_FLOAT_EQ(from.value, 2.0f);
  EXPECT_FLOAT_EQ(curve.value, 4.0f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(to.value, 1.0f);
  EXPECT_FLOAT_EQ(by.value, 14.0f);
  EXPECT_FLOAT_EQ(from.value, 5.0f);
  EXPECT_FLOAT_EQ(curve.value, 8.0f);
}

// The box is changed to 6 during the delay. Halfway through the tween the value is 6 + 0.5 * 4 =
// 8; had the start been read at creation it would be 5.
TEST_F(TweenTest, DelayHoldsStartAndReadsStartValueWhenItEnds) {
  Box<float> x{0};
  To(x.Get(), x.Set(), 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .OnStart(Note("start"))
      .OnComplete(Note("complete"));
  Run(0.25f);
  x.value = 6.0f;  // moved by someone else during the delay
  Run(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_FLOAT_EQ(x.value, 6.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x.value, 8.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x.value, 10.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

// Creating the tween changes nothing, even with no duration. The first step sets the end value and
// fires start and then complete.
TEST_F(TweenTest, ZeroDurationCompletesOnFirstStep) {
  Box<float> x{0};
  Tween t = To(x.Get(), x.Set(), 3.0f, 0.0f).OnStart(Note("start")).OnComplete(Note("complete"));
  EXPECT_TRUE(t.IsActive());
  Frame(kStep);
  EXPECT_FLOAT_EQ(x.value, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoIncremental) {
  Box<float> restart{0}, yoyo{0}, inc{0};
  To(restart.Get(), restart.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2);
  To(yoyo.Get(), yoyo.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  To(inc.Get(), inc.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);
  const float times[] = {0.5f, 1.0f, 1.25f, 2.0f, 3.0f};
  // Columns are restart, yoyo and incremental. At 1.0 all three show 4, the end of loop one, not
  // the start of loop two. At 1.25 they split: restart is a quarter up from 0, yoyo a quarter down
  // from 4, and incremental goes on from 4 to 5. The row for 3.0 shows that the final values stay.
  const float want[][3] = {{2, 2, 2}, {4, 4, 4}, {1, 3, 5}, {4, 0, 8}, {4, 0, 8}};
  for (int r = 0; r < 5; ++r) {
    Run(times[r] - now);
    SCOPED_TRACE(times[r]);
    EXPECT_FLOAT_EQ(restart.value, want[r][0]);
    EXPECT_FLOAT_EQ(yoyo.value, want[r][1]);
    EXPECT_FLOAT_EQ(inc.value, want[r][2]);
  }
}

// After the 0.125 s delay, 0.375 s remain, which is one and a half loops of 0.25 s. The value is
// then 0.5 on the way down, with one step callback fired. One long frame must give the same log
// and value as 32 short ones.
TEST_F(TweenTest, OneLongStepEqualsManySmallOnesAcrossLoops) {
  auto build = [this](Box<float>& x) {
    To(x.Get(), x.Set(), 1.0f, 0.25f)
        .SetEase(Ease::Linear)
        .SetDelay(0.125f)
        .SetLoops(3, LoopType::Yoyo)
        .OnStart(Note("start"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
  };
  Box<float> small{0};
  build(small);
  Run(0.5f);  // 0.125 delay + 1.5 loops: mid-way back down
  // Copied before Clear, so nothing logged while clearing can enter the comparison.
  std::vector<std::string> smallLog = log;
  float smallValue = small.value;
  Tweens::Main().Clear();
  log.clear();

  Box<float> big{0};
  build(big);
  Frame(0.5f);
  EXPECT_EQ(log, smallLog);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step"}));
  EXPECT_FLOAT_EQ(big.value, smallValue);
  EXPECT_FLOAT_EQ(big.value, 0.5f);
  Frame(10.0f);  // far past the end: leftover time is simply unused
  // Three yoyo loops end on a forward pass, so the value stops at 1. The last step callback
  // precedes complete, and kill comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "step", "step", "complete", "kill"}));
  EXPECT_FLOAT_EQ(big.value, 1.0f);
}

TEST_F(TweenTest, EndlessLoopsCountStepsAndCarryLeftover) {
  Box<float> x{0};
  int steps = 0;
  Tween t =
      To(x.Get(), x.Set(), 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] {
        ++steps;
      });
  Frame(1.0f + 0.0625f);  // four loops and a quarter of the fifth
  EXPECT_EQ(steps, 4);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  Run(2.0f);
  EXPECT_EQ(steps, 12);
  EXPECT_TRUE(t.IsPlaying());
  // A million seconds is exactly four million loops, so the phase stays a quarter in. Only 1000
  // step callbacks fire for this frame.
  Frame(1.0e6f);  // a stall: bounded work, the phase within the loop kept
  EXPECT_EQ(steps, 12 + 1000);
  EXPECT_FLOAT_EQ(x.value, 0.25f);
  steps = 12;
  // An endless tween has no last loop to jump to, so it finishes the current one: one more step
  // callback, then the end value.
  t.Complete();  // an endless tween completes at the end of its current loop
  EXPECT_EQ(steps, 13);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  Box<float> a{0}, b{0}, c{0};
  Tween ta = To(a.Get(), a.Set(), 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("a done"));
  ta.OnKill(Note("a kill"));
  Tween tb = To(b.Get(), b.Set(), 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("b done"));
  tb.OnKill(Note("b kill"));
  testing::Keyed key;
  To(c.Get(), c.Set(), 8.0f, 1.0f, TweenTarget{&key}).SetEase(Ease::Linear);
  Run(0.25f);
  // A plain kill fires only the kill callback and leaves a at a quarter of 8. With completion, b
  // jumps to its end and fires complete before kill.
  ta.Kill();
  tb.Kill(true);
  EXPECT_FLOAT_EQ(a.value, 2.0f);
  EXPECT_FLOAT_EQ(b.value, 8.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b done", "b kill"}));
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  ta.Kill(true);  // a dead handle is harmless
  EXPECT_TRUE(Tweens::Main().IsTweening(&key));
  // Killing by target returns how many tweens were hit. This one has no callbacks, which is why
  // the log still holds three entries at the end.
  EXPECT_EQ(Kill(&key, true), 1);
  EXPECT_FLOAT_EQ(c.value, 8.0f);
  EXPECT_FALSE(Tweens::Main().IsTweening(&key));
  Run(1.0f);
  EXPECT_FLOAT_EQ(a.value, 2.0f);
  EXPECT_EQ(log.size(), 3u);
}

// Tweens are matched to a target by its handle, not its address. A new object in the same memory
// registers anew, and must neither see nor kill the tweens of the one before it.
TEST_F(TweenTest, NewTargetAtAReusedAddressIsAnotherTarget) {
  Box<float> old{0};
  std::optional<testing::Keyed> slot;
  // The optional stores its object in place, so reset and emplace put the new one at the same
  // address; the assertion confirms it before the test relies on it.
  slot.emplace();
  const void* address = &*slot;
  Tween first = To(old.Get(), old.Set(), 8.0f, 1.0f, TweenTarget{&*slot})
                    .SetEase(Ease::Linear)
                    .OnComplete(Note("old done"));
  slot.reset();
  slot.emplace();
  ASSERT_EQ(address, &*slot);  // the new one lives where the old one did

  EXPECT_FALSE(Tweens::Main().IsTweening(&*slot));
  EXPECT_EQ(Kill(&*slot, true), 0);  // completing the old tween here would run its callback
  EXPECT_TRUE(log.empty());
  // The first tween outlives its key object: no liveness check was given, and it writes to the
  // box, not to the key.
  EXPECT_TRUE(first.IsActive());
  Run(0.5f);
  EXPECT_FLOAT_EQ(old.value, 4.0f);

  Box<float> fresh{0};
  To(fresh.Get(), fresh.Set(), 1.0f, 1.0f, TweenTarget{&*slot});
  EXPECT_EQ(Kill(&*slot), 1);
  EXPECT_TRUE(first.IsActive());
}

TEST_F(TweenTest, KillAllCompletingRunsEveryCompletion) {
  Box<float> a{0}, b{0};
  To(a.Get(), a.Set(), 1.0f, 1.0f).OnComplete(Note("a"));
  // At 0.5 s this tween is still in its delay, yet completing it must set the end value and fire
  // its callback. Completions run in creation order.
  To(b.Get(), b.Set(), 2.0f, 3.0f).SetDelay(1).OnComplete(Note("b"));
  Run(0.5f);
  EXPECT_EQ(KillAll(true), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_FLOAT_EQ(b.value, 2.0f);
  EXPECT_EQ(Tweens::Main().ActiveCount(), 0u);
}

// The liveness check has to come before the getter and setter, because both use a raw pointer into
// an object that is then freed. The tween ends silently: not even its kill callback fires.
TEST_F(TweenTest, DeadTargetEndsTweenWithoutCallbacks) {
  struct Target {
    float value = 0;
  };
  auto obj = std::make_unique<Target>();
  bool alive = true;
  int setterCalls = 0;
  Target* raw = obj.get();
  Tween t = To([raw] { return raw->value; },
               [raw, &setterCalls](float v) {
                 ++setterCalls;
                 raw->value = v;
               },
               1.0f, 1.0f, TweenTarget{{}, [&alive] { return alive; }})
                .OnUpdate(Note("update"))
                .OnComplete(Note("complete"))
                .OnKill(Note("kill"));
  Run(0.25f);
  int callsBefore = setterCalls;
  // Updates from the first quarter second were logged, so the log is emptied to catch only what
  // comes after the target dies.
  log.clear();
  alive = false;
  obj.reset();  // from here on any setter call would touch freed memory
  Frame(kStep);
  EXPECT_FALSE(t.IsActive());
  Run(1.0f);
  EXPECT_EQ(setterCalls, callsBefore);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Tweens::Main().ActiveCount(), 0u);
}

// Tweens update in creation order. a kills b before b's turn, so b never logs an update and its
// value stays put, while c must still be reached although the list changed during the walk. Kill
// callbacks fire at once, inside the update that caused them.
TEST_F(TweenTest, CallbackKillsItselfAndAnother) {
  Box<float> a{0}, b{0}, c{0};
  Tween tb, tc;
  // a, b and c all update in the same step; a's update kills itself and b, created before it ran.
  Tween ta = To(a.Get(), a.Set(), 1.0f, 1.0f);
  tb = To(b.Get(), b.Set(), 1.0f, 1.0f).OnUpdate(Note("b update")).OnKill(Note("b kill"));
  tc = To(c.Get(), c.Set(), 1.0f, 1.0f).OnUpdate(Note("c update"));
  // Attached only after ta, tb and tc are assigned, since the callback uses the handles by
  // reference.
  ta.OnUpdate([&] {
    log.push_back("a update");
    ta.Kill();
    tb.Kill();
  });
  ta.OnKill(Note("a kill"));
  Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"a update", "a kill", "b kill", "c update"}));
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_TRUE(tc.IsActive());
  EXPECT_EQ(Tweens::Main().ActiveCount(), 1u);
  float bValue = b.value;
  Run(0.5f);
  EXPECT_EQ(b.value, bValue);
}

// A tween made during a step waits for the next one, so b is still at 0 after the first frame. It
// then moves one of its four frames, to 0.25.
TEST_F(TweenTest, TweenStartedInCallbackFirstMovesNextStep) {
  Box<float> a{0}, b{0};
  Tween second;
  To(a.Get(), a.Set(), 1.0f, kStep).OnComplete([&] {
    second = To(b.Get(), b.Set(), 1.0f, 4 * kStep).SetEase(Ease::Linear).OnStart(Note("b start"));
  });
  Frame(kStep);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_TRUE(second.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(b.value, 0.0f);
  Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"b start"}));
  EXPECT_FLOAT_EQ(b.value, 0.25f);
}

TEST_F(TweenTest, PausePlayGotoElapsedAndUnscaledTime) {
  Box<float> x{0}, u{0};
  Tween t = To(x.Get(), x.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
  To(u.Get(), u.Set(), 4.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // Step is called directly with game time 0 and unscaled time 0.5. SetUpdate(true) makes u follow
  // the second argument, so it reaches 2 while x stays still.
  Tweens::Main().Step(0.0f, 0.5f);  // paused game time: only the unscaled one moves
  EXPECT_FLOAT_EQ(x.value, 0.0f);
  EXPECT_FLOAT_EQ(u.value, 2.0f);
  Run(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Run(0.5f);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  // Time spent paused does not count as elapsed.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  t.Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(x.value, 2.0f);
  // Goto sets the value at once without a step, and the tween goes on playing from there: the next
  // quarter second completes it.
  t.Goto(0.75f);
  EXPECT_FLOAT_EQ(x.value, 3.0f);
  Run(0.25f);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // no auto-kill: it stays for a replay
  // The second argument sets a completed tween playing again from the new position. This works
  // only because auto-kill is off and the handle is still live.
  t.Goto(0.25f, true);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  EXPECT_TRUE(t.IsPlaying());
  Run(0.25f);
  EXPECT_FLOAT_EQ(x.value, 2.0f);
  EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

// The two punches differ only in the last argument, the elasticity. At 1 the value swings below
// its start as well as above; at 0 it never drops below it. Both must come back to exactly the
// start.
TEST_F(TweenTest, PunchSwingsAndSettlesOnStart) {
  Box<Vector3> s{{1, 1, 1}};
  Box<Vector3> stiff{{1, 1, 1}};
  float minX = 1, maxX = 1, minStiff = 1;
  Punch(s.Get(), s.Set(), Vector3{0.5f, 0.5f, 0.5f}, 1.0f, 4, 1.0f).SetEase(Ease::Linear);
  Punch(stiff.Get(), stiff.Set(), Vector3{0.5f, 0.5f, 0.5f}, 1.0f, 4, 0.0f).SetEase(Ease::Linear);
  // The 64 frames cover the full second. The extremes are sampled on each frame, because the final
  // value says nothing about the swing.
  for (int i = 0; i < 64; ++i) {
    Frame(kStep);
    minX = std::min(minX, s.value.x);
    maxX = std::max(maxX, s.value.x);
    minStiff = std::min(minStiff, stiff.value.x);
  }
  EXPECT_EQ(s.value, (Vector3{1, 1, 1}));
  EXPECT_EQ(stiff.value, (Vector3{1, 1, 1}));
  EXPECT_GT(maxX, 1.4f);  // first swing nearly the full punch
  EXPECT_LE(maxX, 1.5f);
  EXPECT_LT(minX, 0.7f);      // swings back past the start
  EXPECT_EQ(minStiff, 1.0f);  // no elasticity: never past the start
}

TEST_F(TweenTest, DelayedCallFiresOnce) {
  int calls = 0;
  DelayedCall(0.5f, [&] { ++calls; });
  // 31 frames leave the call one frame short, and the 32nd fires it.
  Run(0.5f - kStep);
  EXPECT_EQ(calls, 0);
  Run(kStep);
  EXPECT_EQ(calls, 1);
  Run(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::Main().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::tween
