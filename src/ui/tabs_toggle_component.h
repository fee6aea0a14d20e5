#pragma once
// TabToggleComponent: a toggle of the main menu bar that opens the tab page at its index. Its index
// is its place among the active TabToggleComponents under its parent; its controller is the
// nearest one from its grandparent up. Switched on while a tab page is current, it opens its page
// and shows its select mark; while anything else is current, switching it on changes nothing.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/toggle.h"
#include "ui/tab_button.h"
#include "ui/tab_overlay.h"
#include "ui/tween_base.h"
#include "ui/tween_event.h"

namespace Veltrane::TesselonEngine::Menu {
class MenuController;
}  // namespace Veltrane::TesselonEngine::Menu

class TabToggleComponent : public engine::Component {
 public:
  TabToggleComponent() = default;

  engine::Handle<engine::Toggle> button;
  // Editor value: shown while the tab is selected.
  engine::Handle<engine::GameObject> selectObj;
  engine::Handle<engine::Component> menuController;  // a MenuController
  int tabIndex = -1;
  engine::Handle<Veltrane::TesselonEngine::Tween::TweenBase> stateTween;
  engine::Handle<Veltrane::TesselonEngine::Menu::TabOverlay> targetTab;  // not used

  float TweenDuration() const;
  Veltrane::TesselonEngine::Menu::MenuController* GetMenuController() const;

  // Never raised; kept for the scenes that bind it.
  Veltrane::TesselonEngine::Tween::TweenEvent<Veltrane::TesselonEngine::Menu::OpenTabButton*, bool>
      OnStateChanged;

  void OnValueChanged(bool isOn);

 protected:
  void OnCreated() override;
};
