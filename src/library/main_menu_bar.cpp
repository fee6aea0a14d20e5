/*
 * Turns a tab's toggle on by its index; an index out of range and a handle without a toggle both
 * become null, so one check logs the error and leaves the tabs unchanged.
 */
#include "library/main_menu_bar.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Tesselon::Scripts::Menu::Component {

void MainMenuBar::SetTabIndexValue(int index) {
  engine::Toggle* toggle = index >= 0 && index < static_cast<int>(tabToggleComponents.size())
                               ? tabToggleComponents[static_cast<size_t>(index)].Get()
                               : nullptr;
  if (toggle == nullptr) {
    engine::Log::Error(engine::Format("MainMenuBar: no tab {0}", index));
    return;
  }
  toggle->SetIsOn(true);
}

}  // namespace Tesselon::Scripts::Menu::Component
