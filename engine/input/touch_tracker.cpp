/*
 * Replays the queued events against the list of live touches once per frame. BeginFrame removes
 * touches that finished last frame, resets the rest, then hands events one by one to Apply, which
 * changes a touch, drops the event or puts it in a carry queue for the next frame. blocked_ holds
 * the ids that began or ended this frame and so decides what is carried. touches_ and frameStart_
 * share indexes, so an insertion or removal must be made in both.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

namespace {

PointerPhase SamplePhase(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return PointerPhase::Down;
    case TouchPhase::Ended:
      return PointerPhase::Up;
    case TouchPhase::Canceled:
      return PointerPhase::Cancel;
    default:
      // In practice only Moved gets here, since Record is called after a phase other than
      // Stationary has been set.
      return PointerPhase::Move;
  }
}

bool IsFinished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::BeginFrame() {
  // Going backwards keeps an erase from shifting elements not yet visited.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (IsFinished(touches_[i].phase)) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      frameStart_.erase(frameStart_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].deltaPosition = {};
    // Deltas are measured from here, so moves from 100 to 110 and then 130 in one frame report 30,
    // not 20.
    frameStart_[i] = touches_[i].position;
  }
  samples_.clear();
  blocked_.clear();

  std::deque<TouchEvent> carry;
  while (!queue_.empty()) {
    TouchEvent event = queue_.front();
    queue_.pop_front();
    if (event.kind == TouchEvent::Kind::FrameBreak) {
      // The rest goes behind events already carried, which keeps their order. This break is used
      // up, while a later one travels along and splits the next frame too.
      carry.insert(carry.end(), queue_.begin(), queue_.end());
      queue_.clear();
      break;
    }
    Apply(event, carry);
  }
  queue_ = std::move(carry);
}

int TouchTracker::IndexOf(int id) const {
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (touches_[i].fingerId == id) return static_cast<int>(i);
  }
  return -1;
}

bool TouchTracker::IsBlocked(int id) const {
  return std::find(blocked_.begin(), blocked_.end(), id) != blocked_.end();
}

void TouchTracker::Block(int id) {
  if (!IsBlocked(id)) blocked_.push_back(id);
}

void TouchTracker::Apply(const TouchEvent& event, std::deque<TouchEvent>& carry) {
  using Kind = TouchEvent::Kind;
  if (event.kind == Kind::CancelAll) {
    // Touches that cannot change this frame get their own cancel next frame, queued here so
    // that a press made after this point is not cancelled by it.
    for (size_t i = 0; i < touches_.size(); ++i) {
      int id = touches_[i].fingerId;
      if (IsBlocked(id)) continue;
      if (!IsFinished(touches_[i].phase)) Finish(static_cast<int>(i), TouchPhase::Canceled);
    }
    // The list includes touches cancelled just above; their extra cancel finds no live touch next
    // frame and is dropped.
    for (int id : blocked_)
      carry.push_back({Kind::Cancel, id, {}});
    return;
  }
  if (IsBlocked(event.id)) {
    // Down, Up, Down for one id queued together show as Began, Ended and Began in three successive
    // frames.
    carry.push_back(event);
    return;
  }
  int index = IndexOf(event.id);
  if (index >= 0 && IsFinished(touches_[static_cast<size_t>(index)].phase)) index = -1;

  switch (event.kind) {
    case Kind::Down:
      if (index >= 0) {
        // A second press of a live id is taken as a move there.
        Apply({Kind::Move, event.id, event.position}, carry);
        return;
      }
      touches_.push_back({event.id, event.position, {}, TouchPhase::Began});
      frameStart_.push_back(event.position);
      // Without the block, a Move later in the queue would overwrite Began before the game had
      // seen it.
      Block(event.id);
      Record(static_cast<int>(touches_.size()) - 1);
      return;
    case Kind::Move: {
      if (index < 0) return;
      Touch& touch = touches_[static_cast<size_t>(index)];
      if (touch.position == event.position) return;
      touch.position = event.position;
      // A touch that moves away and back within the frame ends up as Moved with a zero delta.
      touch.deltaPosition = event.position - frameStart_[static_cast<size_t>(index)];
      touch.phase = TouchPhase::Moved;
      Record(index);
      return;
    }
    case Kind::Up:
      if (index < 0) return;
      // Set before Finish, which computes the delta from it. A Cancel brings no position, so the
      // touch stays where it was.
      touches_[static_cast<size_t>(index)].position = event.position;
      Finish(index, TouchPhase::Ended);
      return;
    case Kind::Cancel:
      if (index < 0) return;
      Finish(index, TouchPhase::Canceled);
      return;
    default:
      return;
  }
}

void TouchTracker::Finish(int index, TouchPhase phase) {
  Touch& touch = touches_[static_cast<size_t>(index)];
  touch.deltaPosition = touch.position - frameStart_[static_cast<size_t>(index)];
  touch.phase = phase;
  Block(touch.fingerId);
  Record(index);
}

void TouchTracker::Record(int index) {
  const Touch& touch = touches_[static_cast<size_t>(index)];
  // Dropping the older sample before appending orders pointers by their latest event: moves of ids
  // 10, 11, 10 leave samples for 11, then 10.
  std::erase_if(samples_, [&](const PointerSample& s) { return s.pointerId == touch.fingerId; });
  samples_.push_back(
      {touch.fingerId, touch.position, touch.deltaPosition, SamplePhase(touch.phase)});
}

}  // namespace engine
