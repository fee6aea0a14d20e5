/*
 * Drives FrameLoop from a clock of its own, adding one step before each frame so that callbacks
 * already see that frame's time.
 */
#include "engine/core/fixed_step_runner.h"

#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"

namespace engine {

FixedStepRunner::FixedStepRunner(float step, double startRealtime)
    : step_(step > 0.0f ? step : kDefaultStep), realtime_(std::make_shared<double>(startRealtime)) {
  std::shared_ptr<double> clock = realtime_;
  Time::SetRealtimeSource([clock] { return *clock; });
}

FixedStepRunner::~FixedStepRunner() {
  Time::SetRealtimeSource(nullptr);
}

void FixedStepRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    *realtime_ += step_;
    FrameLoop::RunFrame(step_);
  }
}

void FixedStepRunner::RunSeconds(double seconds) {
  if (seconds <= 0.0) return;
  // The tiny subtraction stops rounding noise from adding a frame; at a step of 1/64 s, 0.1 s
  // gives 6.4 and so 7 frames.
  RunFrames(static_cast<int>(std::ceil(seconds / step_ - 1e-9)));
}

}  // namespace engine
