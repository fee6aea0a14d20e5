/*
 * Pins the generator's output for fixed seeds and checks its bounds and state replay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace engine {
namespace {

TEST(RandomTest, SeedGivesPinnedSequence) {
  // Pinned: saved games are re-cut from their seed, so this sequence must never change.
  RandomGenerator g(0);
  std::vector<uint32_t> got;
  for (int i = 0; i < 4; ++i) got.push_back(g.NextUInt());
  EXPECT_EQ(got, (std::vector<uint32_t>{3894649422u, 2055130073u, 2315086854u, 2925816488u}));
  RandomGenerator h(42);
  EXPECT_EQ(h.Range(0, 1000), 926);
}

TEST(RandomTest, RangesStayInBounds) {
  RandomGenerator g(7);
  for (int i = 0; i < 10000; ++i) {
    // Integer ranges exclude the upper bound and float ranges may reach it, hence the different
    // asserts.
    int r = g.Range(-3, 5);
    ASSERT_GE(r, -3);
    ASSERT_LT(r, 5);
    float f = g.Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    float fr = g.Range(2.0f, 3.0f);
    ASSERT_GE(fr, 2.0f);
    ASSERT_LE(fr, 3.0f);
  }
  // Empty and reversed integer ranges return the first argument.
  EXPECT_EQ(g.Range(4, 4), 4);
  EXPECT_EQ(g.Range(4, 1), 4);
}

TEST(RandomTest, StateRestoreReplaysTheSameNumbers) {
  Random::InitState(5);
  // Saved before the first draw, so restoring it replays both numbers; equal state gives identical
  // floats, so exact comparison works.
  RandomState saved = Random::GetState();
  int a = Random::Range(0, 100);
  float b = Random::Value();
  Random::SetState(saved);
  EXPECT_EQ(Random::Range(0, 100), a);
  EXPECT_EQ(Random::Value(), b);
}

}  // namespace
}  // namespace engine
