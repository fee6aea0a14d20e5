#pragma once
// PlaybackTween: a frame-driven tween component seen from code that only plays it: forward or
// backward (from the start or from where it stands), or snapped to a position. The game's tween
// components implement it; engine-level code (the board's piece effects) holds them by it.
//
// ColorPlaybackTween: the smallest such tween, of a colour from `from` to `to`, linear over
// `playbackTime`, heard through OnColorUpdate and applied to nothing else. Playing without reset
// follows the shared rule: a position other than 0 continues as 1 - position, so reversing an
// unfinished play keeps the same colour.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine::tween {

enum class PlaybackDirection { FORWARD = 0, BACKWARD = 1 };

class PlaybackTween : public Component {
 public:
  PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;

  virtual void PlayForward(bool resetValue) = 0;
  virtual void PlayBackward(bool resetValue) = 0;
  // Applies a position (0..1) in a direction now, without changing the play's own position.
  virtual void Progress(float value, PlaybackDirection direction) = 0;

 protected:
  PlaybackTween() = default;
  PlaybackTween(const PlaybackTween& other)
      : Component(other), playbackDirection(other.playbackDirection) {}
};

class ColorPlaybackTween : public PlaybackTween {
 public:
  ColorPlaybackTween() = default;
  ColorPlaybackTween(const ColorPlaybackTween& other)
      : PlaybackTween(other),
        from(other.from),
        to(other.to),
        playbackTime(other.playbackTime),
        unscaledTime(other.unscaledTime) {}

  Color from = Color::White();
  Color to = Color::White();
  float playbackTime = 0.3f;
  bool unscaledTime = false;
  Event<Color> OnColorUpdate;

  float value() const { return value_; }
  bool isPlaying() const { return isPlaying_; }

  void PlayForward(bool resetValue) override { Start(resetValue, PlaybackDirection::FORWARD); }
  void PlayBackward(bool resetValue) override { Start(resetValue, PlaybackDirection::BACKWARD); }
  void Progress(float value, PlaybackDirection direction) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnFrame() override;

 private:
  void Start(bool resetValue, PlaybackDirection direction);

  float value_ = 0.0f;
  bool isPlaying_ = false;
};

}  // namespace engine::tween
