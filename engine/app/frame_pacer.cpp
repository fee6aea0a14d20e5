#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace engine {

float FramePacer::NextFrame(int framesPerSecond, float fixedStep) {
  const int fps = std::max(framesPerSecond, 1);
  const float period = 1.0f / static_cast<float>(fps);
  const auto periodDuration =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const float fixed = fixedStep > 0.0f ? fixedStep : period;
  if (mode_ == Mode::FixedNoWait) return fixed;

  Clock::time_point now = Clock::now();
  if (first_) {
    first_ = false;
    last_ = now;
    due_ = now + periodDuration;
    return mode_ == Mode::Fixed ? fixed : period;
  }
  if (now < due_) {
    std::this_thread::sleep_until(due_);
    now = Clock::now();
  }
  // A late frame starts the schedule again from now instead of rushing to catch up.
  due_ += periodDuration;
  if (due_ <= now) due_ = now + periodDuration;
  const float measured = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  if (mode_ == Mode::Fixed) return fixed;
  return std::clamp(measured, 0.0f, kMaxDelta);
}

}  // namespace engine
