#include "engine/tween/node.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

Node::Node() : id_(GlobalHandleRegistry<Node>().Register(this)) {}

Node::~Node() {
  GlobalHandleRegistry<Node>().Unregister(id_);
}

int Node::EffectiveLoops() const {
  if (Duration() <= 0.0) return 1;  // an endless zero-length loop would never end a step
  if (loops < 0) return parent_ != nullptr ? 1 : -1;
  return std::max(loops, 1);
}

double Node::FullDuration() const {
  int n = EffectiveLoops();
  if (n < 0) return kInfinity;
  return delay + Duration() * n;
}

bool Node::Halted() const {
  for (const Node* n = this; n != nullptr; n = n->parent_) {
    if (n->killed_ || n->inert_) return true;
  }
  return false;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_ != nullptr)
    n = n->parent_;
  return n;
}

bool Node::CheckTarget() {
  if (inert_) return false;
  if (!target.Alive()) inert_ = true;
  return !inert_;
}

bool Node::Fire(const std::function<void()>& callback, bool silent) {
  if (silent || !callback) return !Halted();
  if (!CheckTarget()) return false;
  // A copy: the callback may replace itself (or the node's other callbacks) while running.
  std::function<void()> call = callback;
  call();
  return !Halted();
}

double Node::NextEventAfter(double t) const {
  if (t < 0.0) return 0.0;
  if (t < delay) return delay;
  double d = Duration();
  if (d <= 0.0) return kInfinity;
  int n = EffectiveLoops();
  double rel = t - delay;
  double k = std::floor(rel / d);
  double pos = rel - k * d;
  if (pos >= d) {
    k += 1.0;
    pos = 0.0;
  }
  if (n >= 0 && k >= n) return kInfinity;
  bool forward = !(loopType == LoopType::Yoyo && std::fmod(k, 2.0) == 1.0);
  // Children of a backward yoyo half only show values, so their events need no cut.
  double inner = forward ? NextInnerEvent(pos) : kInfinity;
  return delay + k * d + std::min(inner, d);
}

void Node::MoveTo(double t, bool silent) {
  if (Halted() || !CheckTarget()) return;
  time_ = t;
  if (t < delay) {
    // Only a backward move reaches here after the start: show the first frame.
    if (started_) Render(0.0, 0, true, true);
    return;
  }
  if (!started_) {
    started_ = true;
    if (!captured_) {
      captured_ = true;
      CaptureStart();
    }
    if (!Fire(onStart, silent)) return;
  }
  double d = Duration();
  int n = EffectiveLoops();
  int k = 0;
  double pos = 0.0;
  if (d > 0.0) {
    double rel = t - delay;
    double kf = std::floor(rel / d);
    pos = rel - kf * d;
    if (kf > 0.0 && pos <= 0.0) {  // a loop boundary ends the loop before it
      kf -= 1.0;
      pos = d;
    }
    if (n >= 0 && kf >= n) {
      kf = n - 1;
      pos = d;
    }
    k = static_cast<int>(std::min(kf, 2.0e9));
  }
  if (k > loop_) {
    loop_ = k;
    OnEnterLoop(k);
    if (Halted()) return;
  } else {
    loop_ = k;
  }
  bool forward = !(loopType == LoopType::Yoyo && k % 2 == 1);
  Render(pos, k, forward, silent);
  if (Halted()) return;
  if (!Fire(onUpdate, silent)) return;
  if (pos >= d && k + 1 > completedLoops_) {
    completedLoops_ = k + 1;
    if (!Fire(onStepComplete, silent)) return;
    if (n >= 0 && completedLoops_ >= n) {
      completed_ = true;
      Fire(onComplete, silent);
    }
  }
}

double Node::Advance(double dt, bool silent, bool obeyPause) {
  if (dt < 0.0 || std::isnan(dt)) dt = 0.0;
  // An endless node cuts a step at every loop end; a huge step (a long stall, a far Goto) drops
  // whole loops beyond a bound so it cannot hang the frame. The phase within the loop is kept.
  constexpr double kMaxLoopsPerStep = 1000.0;
  double d = Duration();
  if (EffectiveLoops() < 0 && d > 0.0 && dt / d > kMaxLoopsPerStep) {
    dt -= std::floor(dt / d - kMaxLoopsPerStep) * d;
  }
  double goal = time_ + dt;
  double full = FullDuration();
  double leftover = 0.0;
  if (goal > full) {
    leftover = goal - full;
    goal = full;
  }
  bool first = true;
  while (first || time_ < goal) {
    first = false;
    double next = std::min(NextEventAfter(time_), goal);
    if (next <= time_ && time_ < goal) next = std::nextafter(time_, goal);
    MoveTo(next, silent);
    if (Halted() || completed_) break;
    if (obeyPause && !playing_) break;
  }
  return completed_ ? leftover : 0.0;
}

void Node::Rewind() {
  ResetProgress();
}

void Node::ResetProgress() {
  time_ = 0.0;
  loop_ = 0;
  completedLoops_ = 0;
  started_ = false;
  completed_ = false;
}

}  // namespace engine::tween::detail
