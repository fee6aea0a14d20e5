#pragma once
// The tween manager: owns every running top-level tween and sequence and advances them once per
// frame (the frame loop calls Tweens::Main().Step in its tween phase). Main thread only.
//
// Safe against its callbacks: a tween created while callbacks run is queued and first advances on
// the next Step; a killed tween stops at once and is freed when no callback is running any more.
// A tween whose target has died is dropped at its next step without calling anything.
// Kill(key) and KillAll reach top-level tweens and sequences only; a tween inside a sequence goes
// with its sequence (give the sequence the target key to kill it by key).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/node.h"
#include "engine/tween/tween_target.h"

namespace engine::tween {

class Tweens {
 public:
  static Tweens& Main();

  Tweens();
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  void Step(float scaledDelta, float unscaledDelta);
  // Drops everything without calling back (tests, scene teardown).
  void Clear();
  // Kill with complete=true first runs each tween to its end, firing its callbacks.
  int KillAll(bool complete = false);
  int Kill(TargetKey targetKey, bool complete = false);
  bool IsTweening(TargetKey targetKey) const;
  template <class T>
  requires requires(const T& t) { t.GetHandle(); }
  int Kill(const T* object, bool complete = false) { return Kill(TargetKey::Of(object), complete); }
  template <class T>
  requires requires(const T& t) { t.GetHandle(); }
  bool IsTweening(const T* object) const { return IsTweening(TargetKey::Of(object)); }
  size_t ActiveCount() const;  // live top-level tweens and sequences, queued ones included

  // For the handles and factories.
  detail::Node* Add(std::unique_ptr<detail::Node> node);
  std::unique_ptr<detail::Node> Release(detail::Node* node);  // hands a node to a sequence
  void KillNode(detail::Node* node, bool complete);
  void CompleteNode(detail::Node* node);
  void GotoNode(detail::Node* node, double time, bool andPlay);

 private:
  class Scope;
  bool Finish(detail::Node* node);  // runs to the end with callbacks; false if halted on the way
  void Settle();                    // queue in, dead out; only when no callback runs
  template <class Pred>
  int KillWhere(Pred pred, bool complete);

  std::vector<std::unique_ptr<detail::Node>> active_;
  std::vector<std::unique_ptr<detail::Node>> queued_;
  int depth_ = 0;
};

}  // namespace engine::tween
