#pragma once
// Frame time. The frame loop (or a test's fixed-step runner) calls Time::BeginFrame once per
// frame; everything else reads. Main thread only.

#include <cstdint>
#include <functional>

namespace engine {

class Time {
 public:
  static float DeltaTime();          // scaled seconds of this frame
  static float UnscaledDeltaTime();  // real seconds of this frame
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double TimeSinceStart();          // scaled seconds up to this frame
  static double UnscaledTimeSinceStart();  // unscaled frame seconds up to this frame
  // Wall-clock seconds since start-up, read now (not frame-aligned). A test can replace the
  // clock; the fixed-step runner does, advancing it by exactly its step.
  static double RealtimeSinceStartup();
  static int64_t FrameCount();

  // Starts a new frame of `unscaledDelta` seconds.
  static void BeginFrame(float unscaledDelta);
  static void SetRealtimeSource(std::function<double()> source);  // empty: the steady clock
  static void Reset();
};

}  // namespace engine
