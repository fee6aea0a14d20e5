#pragma once
// NewbieFinger: kept for the finger templates that carry it; it shows nothing by itself.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class NewbieFinger : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> puzzles;
  engine::Handle<engine::GameObject> finger;
  std::vector<engine::Vector3> stepPositions;

  void ShowFingerAtStep(const std::vector<engine::Handle<engine::GameObject>>& /*puzzles*/,
                        const std::vector<engine::Vector3>& /*stepPositions*/) {}

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
};
