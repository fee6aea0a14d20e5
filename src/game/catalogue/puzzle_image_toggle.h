#pragma once
// PuzzleImageToggle: the button that shows or hides the reference picture. It starts in `state`
// (its colour tween set without animation, OnStateChanged(state, false) raised); each click
// flips the state and raises OnStateChanged(state, true).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "ui/tween_base.h"
#include "ui/tween_event.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleImageToggle : public engine::Component {
 public:
  bool state = false;
  engine::Handle<Tween::TweenBase> animationTween;  // a ColorTween on the same object
  engine::Handle<engine::Button> button;
  Tween::TweenEvent<bool, bool> OnStateChanged;  // (state, animate)

  void ToggleState();

 protected:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
