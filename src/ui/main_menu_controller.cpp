/*
 * Runs the base setup, publishes its object name for lookups and switches on the screen mask if
 * there is one.
 */
#include "ui/main_menu_controller.h"

#include "ui/internal_app_settings.h"

namespace Veltrane::TesselonEngine::Menu {

void MainMenuController::OnCreated() {
  MenuController::OnCreated();
  Tools::Settings::InternalAppSettings::MainMenuControllerName = Name();
  if (engine::GameObject* mask = screenMaskPrefab.Get()) mask->SetActive(true);
}

}  // namespace Veltrane::TesselonEngine::Menu
