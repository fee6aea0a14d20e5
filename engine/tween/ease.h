#pragma once
// Easing: maps normalised time 0..1 to normalised progress. Every built-in ease gives exactly 0 at
// 0 and exactly 1 at 1; back and elastic ones overshoot in between.

#include <functional>
#include <vector>

namespace engine::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A tween uses this ease unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

using EaseFunction = std::function<float(float)>;

// A hand-made ease: keyframes (time, value), linear between them, flat outside them.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);
  void AddKey(float time, float value);
  float Evaluate(float t) const;
  const std::vector<Key>& Keys() const { return keys_; }
  EaseFunction AsEase() const;

 private:
  std::vector<Key> keys_;  // sorted by time
};

}  // namespace engine::tween
