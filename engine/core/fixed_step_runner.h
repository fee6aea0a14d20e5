#pragma once
// Steps the frame loop with a fixed delta, for tests. While it lives, Time's real-time clock is
// replaced by one that advances by exactly one step per frame, so scaled, unscaled and real time
// all move in lockstep. The default step, 1/64 s, is exact in float, so sums of steps are exact.

#include <memory>

namespace engine {

class FixedStepRunner {
 public:
  static constexpr float kDefaultStep = 1.0f / 64.0f;

  explicit FixedStepRunner(float step = kDefaultStep, double startRealtime = 0.0);
  ~FixedStepRunner();  // gives Time back the steady clock
  FixedStepRunner(const FixedStepRunner&) = delete;
  FixedStepRunner& operator=(const FixedStepRunner&) = delete;

  void RunFrames(int frames);
  // As many whole steps as cover `seconds` (at least the time asked for).
  void RunSeconds(double seconds);

  float Step() const { return step_; }
  double Realtime() const { return *realtime_; }

 private:
  float step_;
  std::shared_ptr<double> realtime_;
};

}  // namespace engine
