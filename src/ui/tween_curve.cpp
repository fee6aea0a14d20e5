/*
 * Builds keyframe curves and samples them. Constructors and factories all feed keys through
 * AddKey, whose sorted order is what lets Evaluate find a segment by binary search. Evaluate
 * settles empty, out-of-range and stepped cases first, then blends the two neighbouring keys.
 */
#include "ui/tween_curve.h"

#include <algorithm>
#include <cmath>

namespace Veltrane::TesselonEngine::Tween {

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
  for (const Key& key : keys)
    AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  float span = timeEnd - timeStart;
  // Two ends at the same time would divide by zero, so the slope falls back to 0.
  float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

void AnimationCurve::AddKey(Key key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Key& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
  if (time >= keys_.back().time) return keys_.back().value;
  // The two checks above put time strictly inside the keys, so hi is neither begin() nor end() and
  // hi - 1 is valid.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Key& k) { return t < k.time; });
  const Key& k1 = *hi;
  const Key& k0 = *(hi - 1);
  float span = k1.time - k0.time;
  if (!(span > 0.0f)) return k1.value;
  // Must precede the tangent products below, which an infinite slope would turn infinite or NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / span;
  // Tangents are slopes per unit of time while s runs 0 to 1, hence the scaling by span. Ease from
  // (0,0) to (1,1) at 0.25: a = -2, b = 3, result 0.15625.
  float m0 = k0.outTangent * span;
  float m1 = k1.inTangent * span;
  // Hermite basis in Horner form: for the default linear curve (0,0)-(1,1) with tangents 1 the
  // cubic and square terms vanish exactly, so it returns its input unchanged.
  float a = 2.0f * k0.value + m0 - 2.0f * k1.value + m1;
  float b = -3.0f * k0.value - 2.0f * m0 + 3.0f * k1.value - m1;
  return ((a * s + b) * s + m0) * s + k0.value;
}

}  // namespace Veltrane::TesselonEngine::Tween
