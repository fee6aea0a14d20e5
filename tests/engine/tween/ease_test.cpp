/*
 * Checks the easing functions by sampling them at fixed points. A table of reference values drives
 * Evaluate at the quarters and at both ends, and a failure is traced to its row by name. The keyed
 * curve is checked apart from the table, both directly and through the callable that AsEase
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine::tween {
namespace {

// Only the three inner samples are stored, as the ends are 0 and 1 for each row.
struct EaseRow {
  Ease ease;
  const char* name;
  float at25, at50, at75;
};

// Reference values worked out by hand from the closed forms (back: overshoot 1.70158; elastic:
// period 0.3; bounce: the usual four arcs).
const EaseRow kEases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f, 0.421875f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f, 0.99609375f},
    {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f, 0.96875f},
    {Ease::InQuint, "InQuint", 0.0009765625f, 0.03125f, 0.2373046875f},
    {Ease::OutQuint, "OutQuint", 0.7626953125f, 0.96875f, 0.9990234375f},
    {Ease::InOutQuint, "InOutQuint", 0.015625f, 0.5f, 0.984375f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InOutExpo, "InOutExpo", 0.015625f, 0.5f, 0.984375f},
    {Ease::InCirc, "InCirc", 0.0317542f, 0.1339746f, 0.3385622f},
    {Ease::OutCirc, "OutCirc", 0.6614378f, 0.8660254f, 0.9682458f},
    {Ease::InOutCirc, "InOutCirc", 0.0669873f, 0.5f, 0.9330127f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f, 1.0996818f},
    {Ease::InElastic, "InElastic", -0.0055243f, -0.015625f, 0.0883883f},
    {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f, 1.0055243f},
    {Ease::InOutElastic, "InOutElastic", -0.0078125f, 0.5f, 1.0078125f},
    {Ease::InBounce, "InBounce", 0.0273438f, 0.234375f, 0.5273438f},
    {Ease::OutBounce, "OutBounce", 0.4726563f, 0.765625f, 0.9726563f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f, 0.8828125f},
};

// The inner samples allow 2e-6 because many references are rounded to seven decimals. The ends are
// compared exactly: the bare InExpo formula, 2^(10(t-1)), gives about 0.00098 at 0, so a curve
// that skips the end cases fails here.
TEST(Ease, TableAtQuarters) {
  for (const EaseRow& row : kEases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Evaluate(row.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Evaluate(row.ease, 0.25f), row.at25, 2e-6f);
    EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.at50, 2e-6f);
    EXPECT_NEAR(Evaluate(row.ease, 0.75f), row.at75, 2e-6f);
    EXPECT_EQ(Evaluate(row.ease, 1.0f), 1.0f);
  }
}

// Tweens that set no ease depend on this. The tween tests expect 0.4375 a quarter of the way from
// 0 to 1, which is the OutQuad entry in the table.
TEST(Ease, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// 0.25 lies halfway between the keys (0, 0) and (0.5, 0.8), giving 0.4, and 0.75 lies halfway
// between 0.8 and 1, giving 0.9. Times before the first key or after the last take that key's
// value.
TEST(AnimationCurve, LinearBetweenKeysFlatOutside) {
  // Keys given out of order: the curve sorts them.
  AnimationCurve curve{{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.8f}};
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.4f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.9f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(curve.AsEase()(0.25f), 0.4f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.3f);  // no keys: identity
}

}  // namespace
}  // namespace engine::tween
