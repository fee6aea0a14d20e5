#include "engine/core/random.h"

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kStream = 1442695040888963407ULL;  // any odd increment; fixed for all seeds
}  // namespace

void RandomGenerator::Seed(int seed) {
  // The PCG reference seeding: advance once, add the seed, advance again.
  state_.increment = kStream | 1u;
  state_.state = 0;
  NextUInt();
  state_.state += static_cast<uint64_t>(static_cast<uint32_t>(seed));
  NextUInt();
}

uint32_t RandomGenerator::NextUInt() {
  uint64_t old = state_.state;
  state_.state = old * kMultiplier + state_.increment;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint32_t bound =
      static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(minInclusive));
  // Rejection below the threshold keeps the draw unbiased; it ends with probability 1 and in
  // practice after one or two draws.
  uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    uint32_t r = NextUInt();
    if (r >= threshold) {
      return static_cast<int>(static_cast<int64_t>(minInclusive) + (r % bound));
    }
  }
}

float RandomGenerator::Value() {
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

RandomGenerator& Random::Global() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace engine
