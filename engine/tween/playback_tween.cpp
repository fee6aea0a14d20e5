/*
 * Plays a colour change frame by frame: Start sets position and direction, OnFrame moves the
 * position on, and Progress turns it into a colour for the listeners.
 */
#include "engine/tween/playback_tween.h"

#include "engine/core/time.h"

namespace engine::tween {

void ColorPlaybackTween::Start(bool resetValue, PlaybackDirection direction) {
  if (resetValue) {
    value_ = 0.0f;
  } else if (value_ != 0.0f) {
    value_ = 1.0f - value_;
  }
  playbackDirection = direction;
  isPlaying_ = true;
  Progress(value_, direction);
}

void ColorPlaybackTween::Progress(float value, PlaybackDirection direction) {
  const float t = mathf::Clamp01(value);
  // Cleared before the listeners run, so one that starts the tween again from OnColorUpdate keeps
  // it playing.
  if (t >= 1.0f) isPlaying_ = false;
  const Color a = direction == PlaybackDirection::FORWARD ? from : to;
  const Color b = direction == PlaybackDirection::FORWARD ? to : from;
  OnColorUpdate.Invoke(
      {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
}

void ColorPlaybackTween::OnFrame() {
  if (!isPlaying_) return;
  const float delta = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // A playback time of 0 or less finishes on the first frame instead of dividing by it.
  value_ = playbackTime > 0.0f ? mathf::Clamp01(value_ + delta / playbackTime) : 1.0f;
  Progress(value_, playbackDirection);
}

}  // namespace engine::tween
