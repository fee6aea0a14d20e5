#include "input_test_support.h"

namespace engine::testing {
namespace {

// 540 × 960 screen: the wheel spread starts at 54 px a side; the minimum is 10.8 px.
constexpr float kStart = 54.0f;
constexpr float kMin = 10.8f;
constexpr float kStep = DesktopPointerMapper::kWheelStep;
constexpr int kFinger = DesktopPointerMapper::kVirtualFingerId;
constexpr int kAnchor = DesktopPointerMapper::kVirtualAnchorId;

using DesktopPinch = InputTest;

TEST_F(DesktopPinch, WheelPinchesAboutTheCursorAndEndsFingerBeforeAnchor) {
  inject.Wheel(1, {270, 480});
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Began}, {kFinger, P::Began}}));
  EXPECT_EQ(Find(kAnchor)->position + Find(kFinger)->position, Vector2(540, 960));  // centred
  EXPECT_FLOAT_EQ(Distance(kAnchor, kFinger), 2 * kStart);

  inject.Step();  // the notch spreads the fingers once both are down
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Moved}, {kFinger, P::Moved}}));
  EXPECT_FLOAT_EQ(Distance(kAnchor, kFinger), 2 * kStart * kStep);

  inject.Wheel(-2, {300, 300});  // towards the user: closer; the centre stays put
  inject.Step();
  EXPECT_FLOAT_EQ(Distance(kAnchor, kFinger), 2 * kStart / kStep);
  EXPECT_EQ(Find(kAnchor)->position + Find(kFinger)->position, Vector2(540, 960));

  inject.Wheel(-50, {270, 480});  // never closer than the minimum
  inject.Step();
  EXPECT_NEAR(Distance(kAnchor, kFinger), 2 * kMin, 1e-3);

  inject.Step(0.1);
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Stationary}, {kFinger, P::Stationary}}));
  inject.Step(0.1);  // idle for 0.15 s: finger 1 lifts first...
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Stationary}, {kFinger, P::Ended}}));
  inject.Step();  // ...then the anchor
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Ended}}));
  EXPECT_EQ(Samples(), (SampleList{{kAnchor, S::Up}}));
  inject.Step();
  EXPECT_EQ(system.TouchCount(), 0);
}

TEST_F(DesktopPinch, WheelWithLeftHeldUsesTouchZeroAsAnchor) {
  inject.Press(0, {100, 100});
  inject.Step();
  inject.Wheel(1, {100, 100});
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}, {kFinger, P::Began}}));
  EXPECT_EQ(Find(kFinger)->position, Vector2(100 + 2 * kStart, 100));
  inject.Step();
  EXPECT_FLOAT_EQ(Distance(0, kFinger), 2 * kStart * kStep);

  inject.Move(0, {120, 90});  // finger 1 keeps its offset from touch 0
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}, {kFinger, P::Moved}}));
  EXPECT_FLOAT_EQ(Distance(0, kFinger), 2 * kStart * kStep);

  inject.Release(0);  // ends the pinch first
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}, {kFinger, P::Ended}}));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(120, 90));
}

TEST_F(DesktopPinch, RightDragOpensAndClosesWithTheCursorsHeight) {
  inject.RightPress({270, 480});
  inject.RightMove({330, 490});  // less than the minimum spread off the press height: no touch
  inject.Step();
  EXPECT_EQ(system.TouchCount(), 0);
  inject.RightMove({270, 507});
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Began}, {kFinger, P::Began}}));
  EXPECT_NEAR(Find(kAnchor)->position.x, 270 - kStart * kStep, 1e-3);
  EXPECT_NEAR(Find(kFinger)->position.x, 270 + kStart * kStep, 1e-3);

  // 27 px (a twentieth of the smaller side) is one wheel step; sideways travel changes nothing.
  // Up spreads, down closes, so one drag zooms both ways, within the wheel's limits.
  struct Case {
    Vector2 cursor;
    float spread;
  };
  for (Case c : {Case{{270, 507}, kStart * kStep}, Case{{400, 534}, kStart * kStep * kStep},
                 Case{{270, 453}, kStart / kStep}, Case{{270, 480}, kStart}, Case{{270, 0}, kMin},
                 Case{{270, 960}, 243}}) {
    inject.RightMove(c.cursor);
    inject.Step();
    EXPECT_NEAR(Distance(kAnchor, kFinger), 2 * c.spread, 1e-2) << c.cursor.x << "," << c.cursor.y;
    EXPECT_EQ(Find(kAnchor)->position + Find(kFinger)->position, Vector2(540, 960));
  }

  inject.RightRelease();
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Stationary}, {kFinger, P::Ended}}));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Ended}}));
}

TEST_F(DesktopPinch, RightDragWithLeftHeldPinchesOnTouchZero) {
  inject.Press(0, {200, 200});
  inject.Step();
  inject.RightPress({200, 200});
  inject.RightMove({260, 173});  // touch 0 stays where it was pressed
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}, {kFinger, P::Began}}));
  EXPECT_NEAR(Find(kFinger)->position.x, 200 + 2 * kStart / kStep, 1e-3);

  inject.RightMove({200, 200});
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}, {kFinger, P::Moved}}));
  EXPECT_EQ(Find(kFinger)->position, Vector2(200 + 2 * kStart, 200));

  inject.RightRelease();
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}, {kFinger, P::Ended}}));
  inject.Move(0, {210, 300});  // touch 0 follows the cursor again
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(210, 300));
}

TEST_F(DesktopPinch, PressingTheLeftButtonEndsAWheelPinchFirst) {
  inject.Wheel(1, {270, 480});
  inject.Step();
  inject.Press(0, {50, 50});
  inject.Wheel(1, {50, 50});  // a new pinch, on touch 0 this time
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Moved}, {kFinger, P::Ended}}));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{kAnchor, P::Ended}}));
  inject.Step();  // nothing new shares a frame with the old pinch's last touch
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Began}, {kFinger, P::Began}}));
  EXPECT_EQ(Find(kFinger)->position, Vector2(50 + 2 * kStart, 50));
  inject.Step();
  EXPECT_FLOAT_EQ(Distance(0, kFinger), 2 * kStart * kStep);
}

}  // namespace
}  // namespace engine::testing
