#pragma once
// Raw touch events queued between frames, before TouchTracker turns them into touches.

#include "engine/core/math.h"

namespace engine {

struct TouchEvent {
  enum class Kind {
    Down,
    Move,
    Up,
    Cancel,
    CancelAll,   // cancels every touch that is live at this point of the queue
    FrameBreak,  // the events after it wait for the next frame
  };
  Kind kind = Kind::Move;
  int id = -1;
  Vector2 position;
};

}  // namespace engine
