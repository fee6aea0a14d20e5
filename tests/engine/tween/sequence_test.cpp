/*
 * Tests sequences: tweens, pauses and callbacks placed on one timeline and advanced as a unit by
 * the main tween manager. A test builds a sequence, drives it with Run or Frame, then compares the
 * driven floats and the log of callback names. Several tests share one reveal timeline and its
 * expected order, so that small steps, long steps and forced completion can be held to the same
 * result. Changing that timeline means changing the expected order and the times in those tests
 * too.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "tween_fixture.h"

namespace engine::tween {
namespace {

using testing::kStep;
using testing::TweenTest;

// The tweens write to these members through references and this, so the fixture must outlive them.
// The base class clears the manager in TearDown, before the members are destroyed.
class SequenceTest : public TweenTest {
 protected:
  // A linear float tween on `value` that notes its start and end.
  Tween Linear(float& value, float end, float duration, const std::string& name) {
    // Linear easing replaces the default so that halfway in time is halfway in value. The start
    // value is read through the getter when the tween starts, not here.
    return To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnStart(Note(name + " start"))
        .OnComplete(Note(name + " end"));
  }
  // Notes with the time of the frame they fired in.
  std::function<void()> Timed(std::string name) {
    // The time is read when the callback fires, not when it is made.
    return [this, name] { timed.push_back(Format("{0}@{1}", name, now)); };
  }

  // The shape of a finished-puzzle reveal: a pause, two fades together, a slide with a scale and
  // a fade joined to it, then pauses between two calls.
  Sequence BuildReveal() {
    // Timeline in seconds: "early" at 0.25, top and tray 1 to 1.5, board and scale 1.5 to 3, final
    // 1.5 to 2, "show" at 3.5, "ad" at 4.5. Join starts a tween together with the last appended
    // one, and an append goes after the longest of the group, so the short final fade does not
    // pull the next pause forward.
    Sequence s = NewSequence();
    s.AppendInterval(1.0f)
        .Append(Linear(top, 0.0f, 0.5f, "top"))
        .Join(Linear(tray, 0.0f, 0.5f, "tray"))
        .Append(Linear(board, 8.0f, 1.5f, "board"))
        .Join(Linear(scale, 0.8f, 1.5f, "scale"))
        .Join(Linear(final, 1.0f, 0.5f, "final"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("show"))
        .AppendInterval(1.0f)
        .AppendCallback(Note("ad"))
        .InsertCallback(0.25f, Note("early"))
        .OnComplete(Note("done"));
    return s;
  }
  void ExpectRevealEnd() {
    EXPECT_FLOAT_EQ(top, 0.0f);
    EXPECT_FLOAT_EQ(tray, 0.0f);
    EXPECT_FLOAT_EQ(board, 8.0f);
    EXPECT_FLOAT_EQ(scale, 0.8f);
    EXPECT_FLOAT_EQ(final, 1.0f);
  }
  // Needed before a replay: without it the fades would start from their end values and the value
  // checks would prove nothing.
  void ResetValues() {
    top = tray = scale = 1.0f;
    board = final = 0.0f;
  }

  float top = 1, tray = 1, board = 0, scale = 1, final = 0;
  std::vector<std::string> timed;
};

// Where times tie, ends come before the starts that follow them (at 1.5 s), and items with the
// same time keep the order they were added in. The sequence's own completion comes last.
const std::vector<std::string> kRevealOrder = {
    "early",       "top start", "tray start", "top end",   "tray end", "board start", "scale start",
    "final start", "final end", "board end",  "scale end", "show",     "ad",          "done"};

TEST_F(SequenceTest, TimingAndCallbackOrder) {
  Sequence s = BuildReveal();
  EXPECT_FLOAT_EQ(s.Duration(), 4.5f);
  // Timed writes to its own list, so this extra callback does not disturb the comparison with
  // kRevealOrder.
  s.InsertCallback(2.0f, Timed("at 2"));  // still allowed: not started
  Run(1.0f + 0.25f);
  EXPECT_FLOAT_EQ(top, 0.5f);
  EXPECT_FLOAT_EQ(board, 0.0f);
  // The slide began at 1.5, so 0.75 of its 1.5 seconds have passed and board is halfway to 8.
  Run(1.0f);  // 2.25
  EXPECT_FLOAT_EQ(top, 0.0f);
  EXPECT_FLOAT_EQ(board, 4.0f);
  EXPECT_FLOAT_EQ(final, 1.0f);
  EXPECT_EQ(timed, (std::vector<std::string>{"at 2@2"}));
  Run(1.25f);  // 3.5: the call after the slide's 0.5 s pause
  EXPECT_EQ(log.back(), "show");
  EXPECT_TRUE(s.IsActive());
  Run(1.0f);
  EXPECT_EQ(log, kRevealOrder);
  ExpectRevealEnd();
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongStepMatchesManySmallSteps) {
  // Reference: frame by frame.
  BuildReveal();
  Run(5.0f);
  ASSERT_EQ(log, kRevealOrder);
  // Odd step sizes, then one step longer than the whole sequence.
  for (float step : {0.3f, 0.75f, 100.0f}) {
    SCOPED_TRACE(step);
    Tweens::Main().Clear();
    ResetValues();
    log.clear();
    BuildReveal();
    // The cap ends the loop even if a sequence never finishes. It is ample: 0.3 s steps need about
    // 15 frames, 0.75 s needs six and 100 s needs one.
    for (int i = 0; i < 20 && Tweens::Main().ActiveCount() > 0; ++i)
      Frame(step);
    EXPECT_EQ(log, kRevealOrder);
    ExpectRevealEnd();
  }
}

// Two tweens drive alpha in one loop of 2 seconds, so a restart has to bring back the first one's
// start value, and piece must return to 0 long before its own tween runs again.
TEST_F(SequenceTest, RestartLoopsGoBackToStartValuesAndRefireCallbacks) {
  // A demonstration loop: fade a finger in, move a piece, fade the finger out, hide.
  float alpha = 0, piece = 0;
  int hides = 0, loops = 0;
  Sequence s = NewSequence();
  s.Append(Linear(alpha, 1.0f, 0.5f, "in"))
      .Append(Linear(piece, 10.0f, 1.0f, "move"))
      .Append(Linear(alpha, 0.0f, 0.5f, "out"))
      .AppendCallback([&] { ++hides; })
      .SetLoops(-1)
      .OnStepComplete([&] { ++loops; });
  Run(1.75f);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  EXPECT_FLOAT_EQ(piece, 10.0f);
  Run(0.25f + kStep);  // just into loop 2
  EXPECT_EQ(loops, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_FLOAT_EQ(piece, 0.0f);
  EXPECT_FLOAT_EQ(alpha, 1.0f / 32.0f);  // the first fade's start (0), not the last one's (1)
  Run(0.5f);                             // 2.5 + kStep
  // One frame into the move: 10 / 64.
  EXPECT_FLOAT_EQ(piece, 0.15625f);
  // Time goes from 2.5 + 1/64 to exactly 6. Landing on a loop's end shows the end values, not the
  // start of the next loop.
  Frame(3.5f - kStep);  // one long step over most of two loops lands exactly on the third end
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(hides, 3);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_FLOAT_EQ(piece, 10.0f);
  s.Kill();
  EXPECT_FALSE(s.IsActive());
}

// Each pass takes 1 second. The backward pass from 1 to 2 adds nothing to the log, and the third
// pass, forward again, repeats the start, end and call.
TEST_F(SequenceTest, YoyoPlaysBackwardsWithCallbacksOnForwardHalves) {
  float x = 0;
  Sequence s = NewSequence();
  s.Append(Linear(x, 4.0f, 1.0f, "x")).AppendCallback(Note("call")).SetLoops(3, LoopType::Yoyo);
  Run(1.5f);
  EXPECT_FLOAT_EQ(x, 2.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"x start", "x end", "call"}));
  Run(1.0f);
  EXPECT_FLOAT_EQ(x, 4.0f);
  EXPECT_EQ(log,
            (std::vector<std::string>{"x start", "x end", "call", "x start", "x end", "call"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequenceKeepsItsPlaceAndOrder) {
  float a = 0, b = 0;
  Sequence inner = NewSequence();
  inner.Append(Linear(a, 1.0f, 0.5f, "a")).AppendCallback(Note("inner call"));
  Sequence outer = NewSequence();
  // The inner sequence runs from 0.25 to 0.75 and b joins at its start, ending at 0.5. The long
  // frame then has to finish a, the inner call and the outer call in that order.
  outer.AppendInterval(0.25f)
      .Append(inner)
      .Join(Linear(b, 1.0f, 0.25f, "b"))
      .AppendCallback(Note("outer call"))
      .OnComplete(Note("outer done"));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
  EXPECT_EQ(Tweens::Main().ActiveCount(), 1u);  // the outer one owns everything
  inner.Kill(true);                             // ignored: it belongs to the outer sequence
  EXPECT_TRUE(log.empty());
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  Frame(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b end", "a end", "inner call",
                                           "outer call", "outer done"}));
}

TEST_F(SequenceTest, KillWithCompletionRunsTheRestInOrder) {
  Sequence done = BuildReveal();
  Run(1.25f);
  // At 1.25 s the log holds only the first three entries. Completing runs the rest in timeline
  // order and sets the end values.
  done.Kill(true);
  EXPECT_EQ(log, kRevealOrder);
  ExpectRevealEnd();

  ResetValues();
  log.clear();
  Sequence cut = BuildReveal();
  Run(1.25f);
  // Without completion the values stay where they were, with top halfway, and the later Run adds
  // nothing.
  cut.Kill();
  Run(5.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "top start", "tray start"}));
  EXPECT_FLOAT_EQ(top, 0.5f);
  EXPECT_FLOAT_EQ(board, 0.0f);
}

TEST_F(SequenceTest, DeadChildTargetLeavesTheRestRunning) {
  bool alive = true;
  float gone = 0, kept = 0;
  int goneSets = 0;
  Sequence s = NewSequence();
  // Once the check returns false this child's setter and its end callback must stay silent, while
  // its sibling and the callback after both still run on time.
  s.Append(To([&] { return gone; },
              [&](float v) {
                ++goneSets;
                gone = v;
              },
              1.0f, 1.0f, TweenTarget{{}, [&] { return alive; }})
               .OnComplete(Note("gone end")))
      .Join(Linear(kept, 1.0f, 1.0f, "kept"))
      .AppendCallback(Note("after"));
  Run(0.5f);
  alive = false;
  int sets = goneSets;
  Run(1.0f);
  EXPECT_EQ(goneSets, sets);
  EXPECT_FLOAT_EQ(kept, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"kept start", "kept end", "after"}));
}

TEST_F(SequenceTest, CallbackKillsItsOwnSequenceAndAnother) {
  float x = 0, y = 0, z = 0;
  Tween other;
  Sequence s = NewSequence();
  // The callback kills the sequence that is running it, at the same moment x would begin. The log
  // has no "x start", so nothing after the callback runs, yet z still gets its update in that
  // frame.
  s.AppendCallback([&] {
     log.push_back("call");
     s.Kill();
     other.Kill();
   }).Append(Linear(x, 1.0f, 1.0f, "x"));
  Linear(z, 1.0f, 1.0f, "z");  // later in the manager's list than both
  Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"call", "z start"}));
  Run(1.0f);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FLOAT_EQ(y, 0.0f);
  EXPECT_FLOAT_EQ(z, 1.0f);
  EXPECT_EQ(Tweens::Main().ActiveCount(), 0u);
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesFinishOnFirstStep) {
  // The returned handle is dropped at once, and the manager still runs the sequence. A sequence
  // with no length waits for a step before it completes.
  NewSequence().OnComplete(Note("empty"));
  NewSequence().AppendCallback(Note("only")).OnComplete(Note("only done"));
  Frame(kStep);
  EXPECT_EQ(log, (std::vector<std::string>{"empty", "only", "only done"}));
}

}  // namespace
}  // namespace engine::tween
