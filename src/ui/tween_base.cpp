#include "ui/tween_base.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Veltrane::TesselonEngine::Tween {

TweenBase::TweenBase(const TweenBase& other)
    : engine::tween::PlaybackTween(other),
      curve(other.curve),
      unscaledTime(other.unscaledTime),
      playbackTime(other.playbackTime),
      playOnAwake(other.playOnAwake),
      repeat(other.repeat) {}

void TweenBase::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  defaultPlaybackTime_ = playbackTime;
  if (!curve.has_value())
    curve = AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  OnInitialized();
  if (playOnAwake) {
    if (playbackDirection == PlaybackDirection::FORWARD) {
      PlayForward(true);
    } else {
      PlayBackward(true);
    }
  }
}

void TweenBase::OnCreated() {
  Initialize();
}

void TweenBase::OnFrame() {
  if (!isPlaying_) return;
  float delta = unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  // A play of no length (or a nonsensical one) ends now rather than dividing by it.
  if (playbackTime > 0.0f) {
    value_ = engine::mathf::Clamp01(value_ + delta / playbackTime);
  } else {
    value_ = 1.0f;
  }
  Progress(value_, playbackDirection);
}

void TweenBase::StartPlay(bool resetValue, PlaybackDirection direction) {
  if (resetValue) {
    value_ = 0.0f;
  } else if (value_ != 0.0f) {
    value_ = 1.0f - value_;
  }
  playbackDirection = direction;
  isPlaying_ = true;
  Progress(value_, direction);
}

void TweenBase::PlayForward(bool resetValue) {
  StartPlay(resetValue, PlaybackDirection::FORWARD);
}

void TweenBase::PlayBackward(bool resetValue) {
  StartPlay(resetValue, PlaybackDirection::BACKWARD);
}

void TweenBase::Toggle(bool reset) {
  if (playbackDirection == PlaybackDirection::FORWARD) {
    PlayBackward(reset);
  } else {
    PlayForward(reset);
  }
}

void TweenBase::StopTween(bool reset) {
  isPlaying_ = false;
  if (reset) OnReset();
}

void TweenBase::ResetPlaybackTime() {
  playbackTime = defaultPlaybackTime_;
}

void TweenBase::AtProgress(float value) {
  AtProgress(value, playbackDirection);
}

void TweenBase::Progress(float value, PlaybackDirection direction) {
  Initialize();
  float reported = direction == PlaybackDirection::BACKWARD ? 1.0f - value : value;
  onProgress.Invoke(reported);
  _onProgress.Invoke(reported);
  AtProgress(value, direction);
  if (value < 1.0f) return;
  switch (repeat) {
    case RepeatType::PING_PONG:
      Toggle(true);
      break;
    case RepeatType::ZERO_TO_ONE:
      if (direction == PlaybackDirection::BACKWARD) {
        PlayBackward(true);
      } else {
        PlayForward(true);
      }
      break;
    case RepeatType::NONE:
      break;
  }
}

float TweenBase::Factor(float value, bool clamp) {
  // Before initialisation (AtProgress on a fresh tween) there may be no curve yet: read linear.
  float t;
  if (value < 1.0f) {
    t = curve.has_value() ? curve->Evaluate(value) : value;
  } else {
    t = curve.has_value() ? curve->Evaluate(1.0f) : 1.0f;
    isPlaying_ = false;
  }
  return clamp ? engine::mathf::Clamp01(t) : t;
}

}  // namespace Veltrane::TesselonEngine::Tween
