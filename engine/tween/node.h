#pragma once
// The timeline every tween and sequence shares. A node's local time runs from 0 to
// FullDuration() = delay + loops * Duration(). Time only moves through Advance, which cuts a step
// at every event it would jump over (start, loop ends, the starts and ends of a sequence's
// children), so one long step fires the same callbacks in the same order as many short ones and
// leaves the same values behind.
//
// Callback rules: OnStart when the delay is over (once per play-through), OnUpdate after every
// move, OnStepComplete at the end of each loop, OnComplete after the last one. A node whose
// target is dead goes inert: no more setter calls and no callbacks. Callbacks may kill anything;
// a killed node (or one inside a killed sequence) stops at once and is freed later by its owner.

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/handle.h"
#include "engine/tween/tween_target.h"

namespace engine::tween {

class Tweens;

namespace detail {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

class Node {
 public:
  using HandleBase = Node;

  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  HandleId Id() const { return id_; }

  // Settings.
  double delay = 0.0;
  int loops = 1;  // -1: endless (a nested node plays once)
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  TweenTarget target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  virtual double Duration() const = 0;  // one loop
  int EffectiveLoops() const;           // -1 for endless
  double FullDuration() const;          // kInfinity for endless

  // State.
  double Time() const { return time_; }
  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  bool Inert() const { return inert_; }
  bool Playing() const { return playing_; }
  int CompletedLoops() const { return completedLoops_; }
  int Loop() const { return loop_; }
  bool Halted() const;  // killed, inert, or inside a killed sequence
  bool Nested() const { return parent_ != nullptr; }
  Node* Root();
  Tweens* Owner() { return Root()->owner_; }

  void SetOwner(Tweens* owner) { owner_ = owner; }
  void SetParent(Node* parent) { parent_ = parent; }
  void SetPlaying(bool playing) { playing_ = playing; }
  void MarkKilled() { killed_ = true; }

  // Moves time forward by dt (cut at events); stops early on completion, kill, or a pause when
  // `obeyPause`. Returns the time left over after completion.
  double Advance(double dt, bool silent, bool obeyPause = true);
  // First event strictly after local time t (t < 0: not entered yet, the entry at 0 is next).
  double NextEventAfter(double t) const;
  // Moves to local time t; no event may lie strictly between the current time and t.
  void MoveTo(double t, bool silent);
  // Back to time 0 with the start values shown (when known) and all progress flags cleared.
  virtual void Rewind();
  // Clears progress flags and time without touching values.
  virtual void ResetProgress();

 protected:
  virtual void CaptureStart() {}
  // pos in [0, Duration()] within loop `loop`; `forward` is false on the backward half of a yoyo.
  virtual void Render(double pos, int loop, bool forward, bool silent) = 0;
  virtual void OnEnterLoop(int /*loop*/) {}
  // Next event of the contents strictly after pos within one loop (sequences only).
  virtual double NextInnerEvent(double /*pos*/) const { return kInfinity; }
  // Returns false when the node was halted by the callback (or by a dead target).
  bool Fire(const std::function<void()>& callback, bool silent);
  bool CheckTarget();
  bool Captured() const { return captured_; }

 private:
  HandleId id_;
  Tweens* owner_ = nullptr;
  Node* parent_ = nullptr;
  double time_ = 0.0;
  int loop_ = 0;
  int completedLoops_ = 0;
  bool captured_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool inert_ = false;
  bool playing_ = true;
};

}  // namespace detail
}  // namespace engine::tween
