/*
 * Lays child nodes out on one timeline and drives them from the sequence's own position. Placement
 * fixes each child's start and span and stretches the total length; after the start it is refused.
 * While playing, NextInnerEvent tells the base class where to cut a step, and Render then moves
 * the children to that point.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>

namespace engine::tween::detail {

// Takes ownership even on refusal, when the child is destroyed with the argument. The span is
// measured once here, so the child's delay and loops must be final. After appending 2 s and
// joining 3 s, both start at 0 and the next Append lands at 3.
bool SequenceNode::Place(double at, std::unique_ptr<Node> child) {
  if (Started() || !child) return false;
  if (at < 0.0) at = 0.0;
  if (child->loops < 0) child->loops = 1;
  child->SetParent(this);
  child->SetOwner(nullptr);
  double span = child->FullDuration();
  children_.push_back({at, span, std::move(child)});
  duration_ = std::max(duration_, at + span);
  lastStart_ = at;
  return true;
}

bool SequenceNode::Append(std::unique_ptr<Node> child) {
  return Place(duration_, std::move(child));
}

bool SequenceNode::Join(std::unique_ptr<Node> child) {
  return Place(lastStart_, std::move(child));
}

bool SequenceNode::Insert(double at, std::unique_ptr<Node> child) {
  return Place(at, std::move(child));
}

bool SequenceNode::AppendInterval(double interval) {
  if (Started()) return false;
  if (interval > 0.0) duration_ += interval;
  return true;
}

bool SequenceNode::PrependInterval(double interval) {
  if (Started()) return false;
  if (interval <= 0.0) return true;
  for (Child& c : children_)
    c.start += interval;
  duration_ += interval;
  // Moves along with the children, so a later Join still lines up with the last placed one.
  lastStart_ += interval;
  return true;
}

bool SequenceNode::AppendCallback(std::function<void()> callback) {
  double keep = lastStart_;
  bool ok = Place(duration_, std::make_unique<CallbackNode>(std::move(callback)));
  if (ok) lastStart_ = keep;  // a callback is not something to Join to
  return ok;
}

bool SequenceNode::InsertCallback(double at, std::function<void()> callback) {
  double keep = lastStart_;
  bool ok = Place(at, std::make_unique<CallbackNode>(std::move(callback)));
  if (ok) lastStart_ = keep;
  return ok;
}

void SequenceNode::Render(double pos, int /*loop*/, bool forward, bool silent) {
  if (forward) {
    for (size_t i = 0; i < children_.size(); ++i) {
      Child& c = children_[i];
      double local = pos - c.start;
      if (local < 0.0) continue;
      // A child whose end has been passed still gets a move to exactly that end, so it can finish.
      if (local > c.span) local = c.span;
      if (c.node->Completed() || c.node->Halted()) continue;
      c.node->MoveTo(local, silent);
      if (Halted()) return;
    }
    return;
  }
  // The backward half runs from the end: with a duration of 4, pos 1 shows time 3, and a child
  // starting at 2 is moved to its local time 1.
  double mirrored = duration_ - pos;
  for (size_t i = children_.size(); i-- > 0;) {
    Child& c = children_[i];
    if (!c.node->Started()) continue;
    double local = std::clamp(mirrored - c.start, 0.0, c.span);
    c.node->MoveTo(local, true);
    if (Halted()) return;
  }
}

void SequenceNode::OnEnterLoop(int loop) {
  if (loopType == LoopType::Yoyo) {
    // Entering a forward half: children may fire again. Values are where the backward half left
    // them, which is their start.
    if (loop % 2 == 0) {
      for (Child& c : children_)
        c.node->ResetProgress();
    }
    return;
  }
  for (size_t i = children_.size(); i-- > 0;)
    children_[i].node->Rewind();
}

double SequenceNode::NextInnerEvent(double pos) const {
  double next = kInfinity;
  for (const Child& c : children_) {
    double local = pos - c.start;
    // A child already at its end has no more events. One still ahead has a negative local time,
    // for which NextEventAfter answers 0, its entry: start 2 seen from pos 0.5 gives an event at
    // 2.
    if (local >= c.span && local >= 0.0) continue;
    next = std::min(next, c.start + c.node->NextEventAfter(local));
  }
  return next;
}

void SequenceNode::Rewind() {
  for (size_t i = children_.size(); i-- > 0;)
    children_[i].node->Rewind();
  Node::Rewind();
}

void SequenceNode::ResetProgress() {
  for (Child& c : children_)
    c.node->ResetProgress();
  Node::ResetProgress();
}

}  // namespace engine::tween::detail
