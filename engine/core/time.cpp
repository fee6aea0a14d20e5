/*
 * Keeps frame time in one static TimeState. BeginFrame advances it and the getters return the
 * stored values, so the delta and totals hold still between frames. RealtimeSinceStartup is the
 * exception: it reads a clock at each call.
 */
#include "engine/core/time.h"

#include <chrono>

namespace engine {
namespace {

struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  int64_t frames = 0;
  std::function<double()> realtime;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Built on the first call, which is also when start is taken.
TimeState& S() {
  static TimeState s;
  return s;
}

}  // namespace

float Time::DeltaTime() { return S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
float Time::TimeScale() { return S().scale; }
// A negative scale becomes 0, which stops scaled time. A change reaches delta at the next
// BeginFrame.
void Time::SetTimeScale(float scale) { S().scale = scale < 0.0f ? 0.0f : scale; }
double Time::TimeSinceStart() { return S().time; }
double Time::UnscaledTimeSinceStart() { return S().unscaledTime; }
int64_t Time::FrameCount() { return S().frames; }

double Time::RealtimeSinceStartup() {
  TimeState& s = S();
  if (s.realtime) return s.realtime();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = S();
  if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  s.unscaledDelta = unscaledDelta;
  // With a 0.5 s frame and scale 0.5, delta is 0.25: time gains 0.25 and unscaledTime 0.5.
  s.delta = unscaledDelta * s.scale;
  s.time += s.delta;
  s.unscaledTime += unscaledDelta;
  ++s.frames;
}

void Time::SetRealtimeSource(std::function<double()> source) { S().realtime = std::move(source); }

void Time::Reset() {
  TimeState& s = S();
  s.delta = s.unscaledDelta = 0.0f;
  s.scale = 1.0f;
  s.time = s.unscaledTime = 0.0;
  s.frames = 0;
  s.realtime = nullptr;
  s.start = std::chrono::steady_clock::now();
}

}  // namespace engine
