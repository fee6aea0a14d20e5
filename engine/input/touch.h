#pragma once
// What one frame of input looks like to the game: the current touches, and the same changes as an
// ordered list of pointer samples for the UI's event system.
//
// Positions are screen pixels with the origin at the bottom-left corner and y pointing up.

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vector2 position;
  Vector2 deltaPosition;  // position minus the position at the end of the previous frame
  TouchPhase phase = TouchPhase::Canceled;
  int tapCount = 1;  // nothing here counts taps; a touch is always its own first tap
};

enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer change of this frame. Every touch whose phase is not Stationary gives exactly one
// sample; samples are ordered by the time of the touch's last event in the frame.
struct PointerSample {
  int pointerId = -1;
  Vector2 position;
  Vector2 delta;
  PointerPhase phase = PointerPhase::Move;
  bool operator==(const PointerSample&) const = default;
};

}  // namespace engine
