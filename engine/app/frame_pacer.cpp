/*
 * Paces frames against a due time that advances by one period per call, sleeping when the caller
 * is early. NextFrame keeps the last and due times between calls, so call it once per frame.
 */
#include "engine/app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

FramePacer::FramePacer(Mode mode, TimeSource time) : mode_(mode), time_(std::move(time)) {
  if (!time_.now) time_.now = [] { return Clock::now(); };
  if (!time_.sleepUntil)
    time_.sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); };
}

int FramePacer::PacedRate(int framesPerSecond) const {
  // At least 1, so a zero or negative request cannot divide by zero in NextFrame.
  const int fps = std::max(framesPerSecond, 1);
  return refreshRate_ > 0 ? std::min(fps, refreshRate_) : fps;
}

float FramePacer::NextFrame(int framesPerSecond, float fixedStep) {
  const int fps = PacedRate(framesPerSecond);
  const float period = 1.0f / static_cast<float>(fps);
  const auto periodDuration =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const float fixed = fixedStep > 0.0f ? fixedStep : period;
  if (mode_ == Mode::FixedNoWait) return fixed;

  Clock::time_point now = time_.now();
  // No earlier frame exists to measure from, so the first delta is a whole period and nothing
  // waits.
  if (first_) {
    first_ = false;
    last_ = now;
    due_ = now + periodDuration;
    return mode_ == Mode::Fixed ? fixed : period;
  }
  if (now < due_) {
    time_.sleepUntil(due_);
    now = time_.now();
  }
  // A late frame starts the schedule again from now instead of rushing to catch up.
  due_ += periodDuration;
  // At 50 fps, due at 20 ms but reached at 70 ms: 40 is already past, so the next is due at 90.
  if (due_ <= now) due_ = now + periodDuration;
  const float measured = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  if (mode_ == Mode::Fixed) return fixed;
  return std::clamp(measured, 0.0f, kMaxDelta);
}

}  // namespace engine
