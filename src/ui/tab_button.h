#pragma once
// OpenTabButton: a button that opens the tab page at its own index. Its index is its place among
// the active OpenTabButtons under its parent; its page is the tab page at that index on its
// controller. It plays its state tween with its page's state and passes the state on to the
// highlight behind the row (TabButtonBg).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "ui/tab_overlay.h"
#include "ui/tween_base.h"
#include "ui/tween_event.h"

namespace Veltrane::TesselonEngine::Menu {

class MenuController;

class OpenTabButton : public engine::Component {
 public:
  OpenTabButton() = default;

  engine::Handle<engine::Button> button;
  engine::Handle<Tween::TweenBase> stateTween;
  int tabIndex = -1;
  engine::Handle<engine::Component> menuController;  // a MenuController
  engine::Handle<TabOverlay> targetTab;

  // The state tween's play time; 0 without one.
  float TweenDuration() const;
  MenuController* GetMenuController() const;

  Tween::TweenEvent<OpenTabButton*, bool> OnStateChanged;

  void OnClick();

 protected:
  void OnCreated() override;

 private:
  void OnTargetStateChanged(bool state);
};

}  // namespace Veltrane::TesselonEngine::Menu
