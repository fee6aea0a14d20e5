/*
 * Publishes this controller's name in the shared settings at creation, once the base step has run.
 */
#include "ui/sub_view_menu_controller.h"

#include "ui/internal_app_settings.h"

namespace Veltrane::TesselonEngine::Menu {

void SubViewController::OnCreated() {
  MenuController::OnCreated();
  Tools::Settings::InternalAppSettings::SubViewControllerName = Name();
}

}  // namespace Veltrane::TesselonEngine::Menu
