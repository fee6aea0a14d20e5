#pragma once
// TabButtonBg: the highlight behind a row of OpenTabButtons. Two value tweens drive its left and
// right edges (the x of its lower-left and upper-right offsets) towards the bounds of the button
// whose page opened last, measured in the highlight's parent. The edge on the side it moves away
// from trails by `trailingSideSlowerBy`, so the highlight stretches and then catches up.
//
// Scene arrangement: the highlight is a sibling of the buttons, anchored at its parent's pivot on
// x, so that its offsets and the buttons' bounds share one frame.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "ui/tab_button.h"
#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Menu {

class TabButtonBg : public engine::Component {
 public:
  TabButtonBg() = default;

  // Editor values.
  engine::Handle<Tween::ValueTween> leftValueTween;
  engine::Handle<Tween::ValueTween> rightValueTween;
  float trailingSideSlowerBy = 0.2f;

  std::vector<engine::Handle<OpenTabButton>> openTabButtons;
  engine::Handle<OpenTabButton> currentButton;
  int lastButtonIndex = -1;

  // Both edge targets from the current button's bounds.
  void UpdateTweenValues();
  bool IsAnimating() const { return animating; }

 protected:
  void OnCreated() override;

 private:
  void OnButtonStateChanged(OpenTabButton* changed, bool state);
  engine::Routine Animate();

  bool animating = false;
};

}  // namespace Veltrane::TesselonEngine::Menu
