#pragma once
// AnimationCurve: keyframes with in- and out-tangents, evaluated as a cubic Hermite spline between
// neighbouring keys and held flat before the first and after the last key. The tween components map
// their playback position through one; unlike the tween library's linear keyframe ease, a curve
// here can overshoot (a pop that swells past its end value and settles back).

#include <initializer_list>
#include <vector>

namespace Veltrane::TesselonEngine::Tween {

class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The same ends with flat tangents: slow in, slow out.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // Keeps the keys sorted by time; a key at the time of an existing one goes after it.
  void AddKey(Key key);
  const std::vector<Key>& Keys() const { return keys_; }

  // 0 for a curve without keys. An infinite tangent holds the left key's value over the segment.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace Veltrane::TesselonEngine::Tween
