#pragma once
// CustomToggleComponent: the two-state look of the library's toggles. It follows the value
// changes of the toggle on its own object: on shows objSelect and hides objNormal, off the
// reverse. Either object may be missing.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/toggle.h"

namespace Tesselon::Scripts::Menu::Component {

class CustomToggleComponent : public engine::Component {
 public:
  // Editor values.
  engine::Handle<engine::GameObject> objNormal;
  engine::Handle<engine::GameObject> objSelect;

  engine::Toggle* GetToggle() const { return toggle.Get(); }

 protected:
  void OnCreated() override;

 private:
  void OnValueChanged(bool isOn);

  engine::Handle<engine::Toggle> toggle;
};

}  // namespace Tesselon::Scripts::Menu::Component
