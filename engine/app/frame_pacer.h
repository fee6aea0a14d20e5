#pragma once
// Holds the frame rate: waits until the next frame is due and says how long the frame is.
// Real time: the measured time since the last frame, clamped to kMaxDelta so that a stall (a
// debugger, a dragged window) does not fling the game forward. Fixed: always one period, for
// runs that should come out the same each time; it still waits unless told not to.
//
// A display that reports its refresh rate caps the rate: frames the display never shows are not
// drawn. An unknown rate (0) leaves the asked rate as it is.

#include <chrono>
#include <functional>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr float kMaxDelta = 0.1f;
  enum class Mode { Realtime, Fixed, FixedNoWait };

  // Where the pacer reads the time and how it waits; the steady clock and a real sleep unless a
  // test gives its own.
  struct TimeSource {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
  };

  explicit FramePacer(Mode mode = Mode::Realtime, TimeSource time = {});

  Mode GetMode() const { return mode_; }
  // The display's refresh rate in Hz; 0 or less: unknown.
  void SetRefreshRate(int hz) { refreshRate_ = hz > 0 ? hz : 0; }
  int RefreshRate() const { return refreshRate_; }
  // The rate frames are paced at when `framesPerSecond` is asked for.
  int PacedRate(int framesPerSecond) const;
  // Waits (not in FixedNoWait) and returns the coming frame's delta in seconds. `fixedStep`
  // overrides the period's delta in the fixed modes when positive.
  float NextFrame(int framesPerSecond, float fixedStep = 0.0f);

 private:
  Mode mode_;
  TimeSource time_;
  int refreshRate_ = 0;
  bool first_ = true;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace engine
