#pragma once
// TweenBase: a frame-driven tween component that animates one property of its own object between an
// editor-set `from` and `to`. The kinds (AlphaTween, ColorTween, PositionTween, RotationTween,
// ScaleTween, SizeTween, ValueTween, VolumeTween) share every playback rule here and differ only in
// what they set.
//
// Playback
//  - `value()` is the position within the current play, 0..1; each frame while playing it grows by
//    frame time / `playbackTime` (real frame time with `unscaledTime`). A `playbackTime` of 0 or
//    less finishes in the first frame.
//  - PlayForward/PlayBackward(resetValue): with reset the play starts at 0; without, a value other
//    than 0 becomes 1 - value, so reversing an unfinished play continues from the same visual
//    position, and a play after a finished one (value 1) starts at 0. Then Progress runs at once.
//  - Progress(value, direction): initialises when needed, reports r (value forward, 1 - value
//    backward) to `onProgress` then `_onProgress`, applies the kind's value, and at value 1 ends
//    the play or restarts it: PING_PONG toggles, ZERO_TO_ONE replays the same direction. A restart
//    runs its first Progress in the same frame, so listeners see the end value, then the start.
//  - The kind applies a + (b - a) * t with a = from, b = to forward (swapped backward) and t =
//    curve(value), clamped to 0..1 except by ScaleTween, which lets a curve overshoot.
//  - Initialisation runs once, at OnCreated or at the first Progress, whichever comes first: it
//    records `defaultPlaybackTime`, makes the linear curve when none is set, lets the kind find its
//    parts, and starts a `playOnAwake` play in `playbackDirection`.
// Frame updates only run while the component is enabled and its object active, so deactivating an
// object pauses its tweens where they are.

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/component.h"
#include "engine/tween/playback_tween.h"
#include "ui/tween_curve.h"
#include "ui/tween_event.h"

namespace Veltrane::TesselonEngine::Tween {

using PlaybackDirection = engine::tween::PlaybackDirection;
enum class RepeatType { NONE = 0, ZERO_TO_ONE = 1, PING_PONG = 2 };

class TweenBase : public engine::tween::PlaybackTween {
 public:
  // Editor values (and the inherited playbackDirection).
  std::optional<AnimationCurve> curve;
  bool unscaledTime = false;
  float playbackTime = 0.3f;
  bool playOnAwake = false;
  RepeatType repeat = RepeatType::NONE;
  // Reported progress: the editor-bound event first, then the code-side listeners.
  TweenEvent<float> onProgress;
  TweenEvent<float> _onProgress;

  float value() const { return value_; }
  float defaultPlaybackTime() const { return defaultPlaybackTime_; }
  bool isPlaying() const { return isPlaying_; }
  bool initialized() const { return initialized_; }

  void PlayForward(bool resetValue) override;
  void PlayBackward(bool resetValue) override;
  // Plays in the direction opposite to `playbackDirection`.
  virtual void Toggle(bool reset);
  // Stops; with `reset`, applies the start state (OnReset).
  virtual void StopTween(bool reset);
  virtual void ResetPlaybackTime();
  // Applies a position with the current direction: no events, repetition or initialisation.
  virtual void AtProgress(float value);
  // Applies a position with events and repetition; `value()` and `playbackDirection` stay.
  void Progress(float value, PlaybackDirection direction) override;

  // Runs once; later calls do nothing.
  void Initialize();

 protected:
  TweenBase() = default;
  // A copy keeps the editor values and starts uninitialised, idle and without listeners.
  TweenBase(const TweenBase& other);

  void OnCreated() override;
  void OnFrame() override;

  virtual void OnReset() = 0;
  virtual void OnInitialized() = 0;
  virtual void AtProgress(float value, PlaybackDirection direction) = 0;

  // The interpolation factor for `value`: curve(value) below 1; at 1 curve(1), and the play ends.
  // With `clamp` the factor is held to 0..1.
  float Factor(float value, bool clamp);
  // Ends the play without reset (a kind that cannot apply its value).
  void StopPlaying() { isPlaying_ = false; }

  // (from, to) for FORWARD, (to, from) for BACKWARD.
  template <class T>
  static std::pair<T, T> Ends(const T& from, const T& to, PlaybackDirection direction) {
    if (direction == PlaybackDirection::BACKWARD) return {to, from};
    return {from, to};
  }
  // The value at `value` on the way from `from` to `to` in `direction`: a + (b - a) × factor, with
  // (a, b) the Ends and the Factor clamped as `clamp` says.
  template <class T>
  T Interpolate(const T& from, const T& to, float value, PlaybackDirection direction,
                bool clamp = true) {
    auto [a, b] = Ends(from, to, direction);
    return a + (b - a) * Factor(value, clamp);
  }

 private:
  void StartPlay(bool resetValue, PlaybackDirection direction);

  float value_ = 0.0f;
  float defaultPlaybackTime_ = 0.3f;
  bool isPlaying_ = false;
  bool initialized_ = false;
};

}  // namespace Veltrane::TesselonEngine::Tween
