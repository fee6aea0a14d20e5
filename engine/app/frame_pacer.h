#pragma once
// Holds the frame rate: waits until the next frame is due and says how long the frame is.
// Real time: the measured time since the last frame, clamped to kMaxDelta so that a stall (a
// debugger, a dragged window) does not fling the game forward. Fixed: always one period, for
// runs that should come out the same each time; it still waits unless told not to.

#include <chrono>

namespace engine {

class FramePacer {
 public:
  static constexpr float kMaxDelta = 0.1f;
  enum class Mode { Realtime, Fixed, FixedNoWait };

  explicit FramePacer(Mode mode = Mode::Realtime) : mode_(mode) {}

  Mode GetMode() const { return mode_; }
  // Waits (not in FixedNoWait) and returns the coming frame's delta in seconds. `fixedStep`
  // overrides the period's delta in the fixed modes when positive.
  float NextFrame(int framesPerSecond, float fixedStep = 0.0f);

 private:
  using Clock = std::chrono::steady_clock;
  Mode mode_;
  bool first_ = true;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace engine
