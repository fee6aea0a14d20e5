/*
 * Queues synthetic pointer events on inject, closes a frame with Step, then compares the touches
 * and pointer samples that system reports for that frame. The two views differ: the touch list
 * also shows a resting finger as Stationary, while samples appear only for fingers that something
 * happened to. State carries over from one Step to the next, so within a test each expectation
 * rests on the frames before it.
 */
#include "input_test_support.h"

namespace engine::testing {
namespace {

using TouchFrames = InputTest;

TEST_F(TouchFrames, PressDragReleaseShowsEachPhaseForOneFrame) {
  inject.Press(10, {100, 200});
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Began}}));
  EXPECT_EQ(system.PointerSamples(), (std::vector<PointerSample>{{10, {100, 200}, {}, S::Down}}));

  // The delta is measured from the previous frame's position, not from the last event: (130, 190)
  // minus (100, 200) gives (30, -10).
  inject.Move(10, {110, 200});
  inject.Move(10, {130, 190});  // merged into one Moved
  inject.Step();
  ASSERT_EQ(Phases(), (PhaseList{{10, P::Moved}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(130, 190));
  EXPECT_EQ(system.Touches()[0].deltaPosition, Vector2(30, -10));
  EXPECT_EQ(system.PointerSamples(),
            (std::vector<PointerSample>{{10, {130, 190}, {30, -10}, S::Move}}));

  inject.Move(10, {130, 190});  // same place: no change
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Stationary}}));
  EXPECT_EQ(system.Touches()[0].deltaPosition, Vector2());
  EXPECT_TRUE(system.PointerSamples().empty());

  inject.Release(10);
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Ended}}));
  EXPECT_EQ(Samples(), (SampleList{{10, S::Up}}));

  inject.Step();
  EXPECT_EQ(system.TouchCount(), 0);
  EXPECT_TRUE(system.PointerSamples().empty());
}

TEST_F(TouchFrames, PressAndReleaseBetweenFramesIsStillSeenAsAPress) {
  inject.Press(10, {5, 5});
  inject.Move(10, {8, 5});
  inject.Release(10);
  inject.Press(10, {50, 50});  // the same id again at once
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Began}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(5, 5));
  // No new input is queued before this Step or the next. The release and the second press wait
  // their turn, so one id shows at most one press or release per frame, and the move to (8, 5)
  // arrives together with Ended.
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Ended}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(8, 5));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Began}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(50, 50));
}

TEST_F(TouchFrames, TwoFingersKeepTheirOrderAndSamplesFollowTheLastEvent) {
  inject.Press(11, {10, 10});
  inject.Step();
  inject.Press(10, {20, 20});
  inject.Move(11, {12, 10});
  inject.Step();
  // Touches stay in the order the fingers went down, so 11 comes before 10. Samples go by each
  // finger's last event in the frame, and 10 was pressed before 11 moved.
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Moved}, {10, P::Began}}));
  EXPECT_EQ(Samples(), (SampleList{{10, S::Down}, {11, S::Move}}));

  // 11 moves, 10 moves, 11 lifts: 11's up comes after 10's move.
  inject.Move(11, {14, 10});
  inject.Move(10, {22, 20});
  inject.Release(11);
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Ended}, {10, P::Moved}}));
  EXPECT_EQ(Samples(), (SampleList{{10, S::Move}, {11, S::Up}}));
  // An ended touch still reports the movement made before its release: 14 - 12 = 2.
  EXPECT_EQ(system.Touches()[0].deltaPosition, Vector2(2, 0));

  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Stationary}}));
}

TEST_F(TouchFrames, CancelledTouchEndsOnceAndLaterEventsForItAreDropped) {
  inject.Press(10, {1, 1});
  inject.Press(11, {2, 2});
  inject.Step();
  inject.Cancel(10);
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Canceled}, {11, P::Stationary}}));
  EXPECT_EQ(Samples(), (SampleList{{10, S::Cancel}}));
  inject.Move(10, {9, 9});
  inject.Release(10);
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Stationary}}));
  EXPECT_TRUE(system.PointerSamples().empty());
}

TEST_F(TouchFrames, CancelAllOnPauseCancelsOnlyWhatWasPressedBeforeIt) {
  inject.Press(0, {100, 100});  // the mouse
  inject.Press(10, {200, 200});
  inject.Step();
  // Finger 11 cannot show both its start and its cancel in one frame. It is Began now, and its
  // Canceled comes a frame later.
  inject.Press(11, {300, 300});  // begins in the frame of the cancel
  system.CancelAll();
  inject.Press(12, {400, 400});  // pressed after it
  inject.Step();
  EXPECT_EQ(Phases(),
            (PhaseList{{0, P::Canceled}, {10, P::Canceled}, {11, P::Began}, {12, P::Began}}));
  // With its cancel put off, the last event of 11 in this frame is its press, which came before
  // the cancels of 0 and 10. Finger 12 was pressed after them and so comes last.
  EXPECT_EQ(Samples(), (SampleList{{11, S::Down}, {0, S::Cancel}, {10, S::Cancel}, {12, S::Down}}));
  EXPECT_FALSE(system.GetMouseButton(0));

  // The held mouse is forgotten: moving and releasing it brings nothing back.
  inject.Move(0, {120, 100});
  inject.Release(0);
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Canceled}, {12, P::Stationary}}));
  EXPECT_FALSE(system.GetMouseButtonUp(0));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{12, P::Stationary}}));
}

}  // namespace
}  // namespace engine::testing
