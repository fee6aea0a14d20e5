#pragma once
// The sub-view canvas (collection detail and settings screens).

#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

class SubViewController : public MenuController {
 public:
  SubViewController() = default;

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
