/*
 * Records this controller's name at creation, after the base step, so a popup's close click can
 * find the controller by name.
 */
#include "ui/popup_menu_controller.h"

#include "ui/internal_app_settings.h"

namespace Tesselon::Scripts::Menu::MenuControllers {

void PopupMenuController::OnCreated() {
  MenuController::OnCreated();
  Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::PopupMenuControllerName = Name();
}

}  // namespace Tesselon::Scripts::Menu::MenuControllers
