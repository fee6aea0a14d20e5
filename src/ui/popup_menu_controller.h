#pragma once
// The popup canvas: its overlay list is indexed by PopupType.

#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::MenuControllers {

class PopupMenuController : public Veltrane::TesselonEngine::Menu::MenuController {
 public:
  PopupMenuController() = default;

 protected:
  void OnCreated() override;
};

}  // namespace Tesselon::Scripts::Menu::MenuControllers
