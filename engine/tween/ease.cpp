/*
 * Turns normalised time into progress, by formula or through hand-placed keys. The free Evaluate
 * settles both ends itself and leaves what lies between to Raw, which picks the formula. Most
 * ease-out and in-out curves are built from an ease-in by Out and InOut, so changing that ease-in
 * changes them too. AnimationCurve sorts its keys as they are added, and its lookup depends on
 * that order.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// Halving the curve for each half also halves its dip below 0, so the in-out form needs a larger
// constant: both then dip to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola. Because n is d squared, neighbouring arcs meet at 1, and the added
// offsets are the low points between. At t = 0.5 the second arc gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Plays `in` at double speed and half height, then the same turned half round. The halves meet at
// 0.5 because `in` gives 1 at 1. With InPow2, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InSine(float t) {
  return 1.0f - std::cos(t * kPi * 0.5f);
}
float InPow2(float t) {
  return t * t;
}
float InPow3(float t) {
  return t * t * t;
}
float InPow4(float t) {
  return t * t * t * t;
}
float InPow5(float t) {
  return t * t * t * t * t;
}
float InExpo(float t) {
  // The power is still about 0.001 at t = 0, hence the explicit 0.
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float InCirc(float t) {
  return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t) {
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // The phase 1.075 is 1 plus a quarter of the 0.3 period, so the sine is -1 at t = 1 and the
  // curve arrives at 1.
  return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
}
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

float Out(float t, float (*in)(float)) {
  return 1.0f - in(1.0f - t);
}

float Raw(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InQuad:
      return InPow2(t);
    case Ease::OutQuad:
      return Out(t, InPow2);
    case Ease::InOutQuad:
      return InOut(t, InPow2);
    case Ease::InCubic:
      return InPow3(t);
    case Ease::OutCubic:
      return Out(t, InPow3);
    case Ease::InOutCubic:
      return InOut(t, InPow3);
    case Ease::InQuart:
      return InPow4(t);
    case Ease::OutQuart:
      return Out(t, InPow4);
    case Ease::InOutQuart:
      return InOut(t, InPow4);
    case Ease::InQuint:
      return InPow5(t);
    case Ease::OutQuint:
      return Out(t, InPow5);
    case Ease::InOutQuint:
      return InOut(t, InPow5);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(t, InExpo);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(t, InCirc);
    case Ease::InOutCirc:
      return InOut(t, InCirc);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(t, InBack);
    case Ease::InOutBack:
      if (t < 0.5f) {
        float u = 2.0f * t;
        return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
      } else {
        float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
      }
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(t, InElastic);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pinned ends: a tween must land exactly on its end value whatever rounding the formula has.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Raw(ease, t);
}

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
  for (const Key& k : keys)
    AddKey(k.time, k.value);
}

void AnimationCurve::AddKey(float time, float value) {
  // upper_bound puts a key after those with the same time, so two keys at one time make a jump,
  // and between outer keys the later-added value holds at that instant.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Key& k) { return t < k.time; });
  keys_.insert(at, Key{time, value});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The checks above leave t strictly between the first and last key times, so `hi` is neither
  // begin nor end and the key before it exists.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                             [](float x, const Key& k) { return x < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  float span = b.time - a.time;
  float u = span > 0.0f ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

EaseFunction AnimationCurve::AsEase() const {
  // The function owns a copy, so it may outlive this curve and does not see keys added later.
  AnimationCurve copy = *this;
  return [copy](float t) { return copy.Evaluate(t); };
}

}  // namespace engine::tween
