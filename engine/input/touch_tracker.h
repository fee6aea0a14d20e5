#pragma once
// Turns the touch events queued since the last frame into this frame's touches.
//
// Frame rules:
// - A touch shows Began for exactly one frame, then Moved or Stationary, then Ended or Canceled
//   for exactly one frame, after which it is gone.
// - Began and Ended/Canceled each need a frame of their own: any event for a touch that began or
//   ended this frame waits in the queue for the next frame (so a press and release between two
//   frames is still seen as a press, and a released id can be pressed again at once).
// - Several moves of one touch in a frame merge into one Moved; an Up or Cancel carries the last
//   position. A move to the position the touch already has changes nothing.
// - Move, Up and Cancel for an id that is not live are dropped.
// - Touches keep the order in which they began.

#include <deque>
#include <vector>

#include "engine/input/touch.h"
#include "engine/input/touch_event.h"

namespace engine {

class TouchTracker {
 public:
  void Push(const TouchEvent& event) { queue_.push_back(event); }
  void Down(int id, Vector2 position) { Push({TouchEvent::Kind::Down, id, position}); }
  void Move(int id, Vector2 position) { Push({TouchEvent::Kind::Move, id, position}); }
  void Up(int id, Vector2 position) { Push({TouchEvent::Kind::Up, id, position}); }
  void Cancel(int id) { Push({TouchEvent::Kind::Cancel, id, {}}); }
  void CancelAll() { Push({TouchEvent::Kind::CancelAll, -1, {}}); }
  void FrameBreak() { Push({TouchEvent::Kind::FrameBreak, -1, {}}); }

  void BeginFrame();

  const std::vector<Touch>& Touches() const { return touches_; }
  const std::vector<PointerSample>& Samples() const { return samples_; }
  bool HasPendingEvents() const { return !queue_.empty(); }

 private:
  int IndexOf(int id) const;
  bool IsBlocked(int id) const;
  void Block(int id);
  void Apply(const TouchEvent& event, std::deque<TouchEvent>& carry);
  void Finish(int index, TouchPhase phase);
  void Record(int index);

  std::deque<TouchEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<Vector2> frameStart_;  // parallel to touches_
  std::vector<int> blocked_;         // ids that take no more events this frame
  std::vector<PointerSample> samples_;
};

}  // namespace engine
