/*
 * Checks vector, quaternion and matrix arithmetic and the placeholders of Format against results
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace engine {
namespace {

TEST(MathTest, NormalizingZeroGivesZero) {
  EXPECT_EQ(Vector2{}.Normalized(), Vector2{});
  EXPECT_EQ(Vector3{}.Normalized(), Vector3{});
  // Length is 5, so the parts become 3/5 and 4/5.
  Vector2 n = Vector2{3, 4}.Normalized();
  EXPECT_FLOAT_EQ(n.x, 0.6f);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
}

TEST(MathTest, EulerZRoundTripsAndRotatesCounterClockwise) {
  Quaternion q = Quaternion::Euler(0, 0, 90);
  Vector3 v = q * Vector3{1, 0, 0};
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y, 1.0f, 1e-6f);
  EXPECT_NEAR(q.EulerAngles().z, 90.0f, 1e-4f);
  // A negative turn comes back as its positive equivalent: -90 + 360 = 270.
  EXPECT_NEAR(Quaternion::Euler(0, 0, -90).EulerAngles().z, 270.0f, 1e-4f);
}

TEST(MathTest, MatrixInverseUndoesTrs) {
  // Translation, rotation and uneven scale are all present, so an inverse that undoes them in the
  // wrong order fails.
  Matrix4x4 m = Matrix4x4::TRS({3, -2, 1}, Quaternion::Euler(10, 20, 30), {2, 0.5f, 1});
  Vector3 p{1.5f, 2.5f, -3};
  Vector3 back = m.Inverse().MultiplyPoint(m.MultiplyPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
}

TEST(FormatTest, PositionalPlaceholders) {
  EXPECT_EQ(Format("Generated puzzle data from settings in {0} ms", 12), 
            "Generated puzzle data from settings in 12 ms");
  EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
  // Doubled braces become literal ones, while a name or an index without an argument stays as
  // written.
  EXPECT_EQ(Format("{{0}} {0} {x} {5}", 1), "{0} 1 {x} {5}");
  EXPECT_EQ(Format("{0}", true), "True");
}

}  // namespace
}  // namespace engine
