#pragma once
// Nodes that drive one value through a getter and a setter: plain (to / by / from) and punch.
// Start values are read once, when the delay is over, so a tween queued behind others starts
// from wherever the value is by then.

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/node.h"

namespace engine::tween {

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, int> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

namespace detail {

inline float Add(float a, float b) {
  return a + b;
}
inline int Add(int a, int b) {
  return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
  return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
  return a + b;
}
inline Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Sub(float a, float b) {
  return a - b;
}
inline int Sub(int a, int b) {
  return a - b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
  return a - b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
  return a - b;
}
inline Color Sub(Color a, Color b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Mul(float a, float s) {
  return a * s;
}
// Integers step in whole units: the nearest one, halves away from zero.
inline int Mul(int a, float s) {
  return static_cast<int>(std::lround(static_cast<float>(a) * s));
}
inline Vector2 Mul(Vector2 a, float s) {
  return a * s;
}
inline Vector3 Mul(Vector3 a, float s) {
  return a * s;
}
inline Color Mul(Color a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Shared ease setting of value nodes.
class EasedNode : public Node {
 public:
  void SetEase(Ease e) {
    ease_ = e;
    custom_ = nullptr;
  }
  void SetEase(EaseFunction f) { custom_ = std::move(f); }

 protected:
  float Eased(float t) const { return custom_ ? custom_(t) : Evaluate(ease_, t); }
  // Normalised, eased progress of a loop position; a zero-length tween is at its end.
  float Progress(double pos, bool forward) const {
    double d = Duration();
    float t = d > 0.0 ? static_cast<float>(pos / d) : 1.0f;
    if (t > 1.0f) t = 1.0f;
    return Eased(forward ? t : 1.0f - t);
  }

 private:
  Ease ease_ = kDefaultEase;
  EaseFunction custom_;
};

enum class ValueMode { To, By, From };

template <Tweenable T>
class Tweener final : public EasedNode {
 public:
  Tweener(std::function<T()> getter, std::function<void(T)> setter, T value, double duration,
          ValueMode mode)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        value_(value),
        duration_(duration > 0.0 ? duration : 0.0),
        mode_(mode) {}

  double Duration() const override { return duration_; }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

  void Rewind() override {
    if (Captured() && CheckTarget()) setter_(start_);
    Node::Rewind();
  }

 protected:
  void CaptureStart() override {
    if (!CheckTarget()) return;
    T current = getter_ ? getter_() : T{};
    switch (mode_) {
      case ValueMode::To:
        start_ = current;
        end_ = value_;
        break;
      case ValueMode::By:
        start_ = current;
        end_ = Add(current, value_);
        break;
      case ValueMode::From:
        start_ = value_;
        end_ = current;
        break;
    }
  }

  void Render(double pos, int loop, bool forward, bool /*silent*/) override {
    if (!CheckTarget()) return;
    T delta = Sub(end_, start_);
    T value = Add(start_, Mul(delta, Progress(pos, forward)));
    if (loopType == LoopType::Incremental && loop > 0) {
      value = Add(value, Mul(delta, static_cast<float>(loop)));
    }
    setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T value_{};
  T start_{};
  T end_{};
  double duration_;
  ValueMode mode_;
};

// A jolt that swings about the start value and settles back on it: `vibrato` half-swings with a
// linearly fading amplitude; swings to the far side are scaled by `elasticity` (0: none).
float PunchOffset(float t, int vibrato, float elasticity);

class PunchTweener final : public EasedNode {
 public:
  PunchTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               double duration, int vibrato, float elasticity)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        punch_(punch),
        duration_(duration > 0.0 ? duration : 0.0),
        vibrato_(vibrato < 1 ? 1 : vibrato),
        elasticity_(elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)) {}

  double Duration() const override { return duration_; }

  void Rewind() override {
    if (Captured() && CheckTarget()) setter_(start_);
    Node::Rewind();
  }

 protected:
  void CaptureStart() override {
    if (CheckTarget() && getter_) start_ = getter_();
  }
  void Render(double pos, int /*loop*/, bool forward, bool /*silent*/) override {
    if (!CheckTarget()) return;
    setter_(start_ + punch_ * PunchOffset(Progress(pos, forward), vibrato_, elasticity_));
  }

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 punch_;
  Vector3 start_;
  double duration_;
  int vibrato_;
  float elasticity_;
};

}  // namespace detail
}  // namespace engine::tween
