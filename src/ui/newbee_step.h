#pragma once
// The first-time guide's steps and what one shown step points at.

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

enum class NewbeeStep : int32_t {
  None = 0,
  Newbee_FirstOpenPictrue = 1,
  Newbee_FirstChoose = 2,
  Newbee_FirstPlay = 3,
};

// The enum name, which is also the step's preference key ("" for None).
const char* NewbeeStepName(NewbeeStep step);

struct NewbeeStepData {
  NewbeeStep step = NewbeeStep::None;
  // Steps 1 and 2: the target the finger points at.
  engine::Handle<engine::Transform> stepTrans;
  // Step 3: the two demonstration pieces, their places on the board (world) and the scale they
  // grow to (the board's).
  std::vector<engine::Handle<engine::GameObject>> stepObjects;
  std::vector<engine::Vector3> stepPositions;
  engine::Vector3 stepScales = engine::Vector3::One();
};
