#pragma once
// PuzzleProgressWidget: the built-in canvas's progress label, "{0}%".

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleProgressWidget : public engine::Component {
 public:
  engine::Handle<engine::Text> label;

  void SetValue(int value);
};

}  // namespace Veltrane::TesselonEngine::Gameplay
