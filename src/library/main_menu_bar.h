#pragma once
// MainMenuBar: the main menu canvas's tab bar. Other screens switch tabs through it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/toggle.h"

namespace Tesselon::Scripts::Menu::Component {

class MainMenuBar : public engine::Component {
 public:
  // Editor values: one toggle per tab page, in tab order.
  std::vector<engine::Handle<engine::Toggle>> tabToggleComponents;

  // Switches toggle `index` on; the toggle's own handling opens the tab.
  void SetTabIndexValue(int index);
};

}  // namespace Tesselon::Scripts::Menu::Component
