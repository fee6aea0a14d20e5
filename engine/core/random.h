#pragma once
// The engine's random generators: PCG32 (XSH-RR), written out by hand so that one seed gives the
// same numbers with every compiler and standard library. Saves depend on that: a saved game is
// continued by cutting again from the same seed.

#include <cstdint>

namespace engine {

struct RandomState {
  uint64_t state = 0;
  uint64_t increment = 0;
  bool operator==(const RandomState&) const = default;
};

class RandomGenerator {
 public:
  RandomGenerator() { Seed(0); }
  explicit RandomGenerator(int seed) { Seed(seed); }

  void Seed(int seed);
  RandomState GetState() const { return state_; }
  void SetState(RandomState s) { state_ = s; }

  uint32_t NextUInt();
  // Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [0, 1], both ends included.
  float Value();
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  RandomState state_;
};

// The global generator that game code draws from (main thread only).
class Random {
 public:
  static void InitState(int seed) { Global().Seed(seed); }
  static RandomState GetState() { return Global().GetState(); }
  static void SetState(RandomState s) { Global().SetState(s); }
  static int Range(int minInclusive, int maxExclusive) {
    return Global().Range(minInclusive, maxExclusive);
  }
  static float Range(float minInclusive, float maxInclusive) {
    return Global().Range(minInclusive, maxInclusive);
  }
  static float Value() { return Global().Value(); }
  static RandomGenerator& Global();
};

}  // namespace engine
