#pragma once
// The main menu canvas (the picture library's tab pages). It shows its screen mask when created.

#include "engine/core/handle.h"
#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

class MainMenuController : public MenuController {
 public:
  MainMenuController() = default;

  engine::Handle<engine::GameObject> screenMaskPrefab;  // scene object shown at creation

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
