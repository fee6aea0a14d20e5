#pragma once
// NewBeePopup: a popup of the first-time guide with no PopupType index, and its open data. Nothing
// opens it yet; the step record comes from the guide.

#include <memory>

#include "ui/menu_overlay_open_data.h"
#include "ui/popup_menu.h"

struct NewbeeStepData;

namespace Tesselon::Scripts::Menu::Panel::Popup {

class NewBeePopup : public PopupMenu {
 public:
  NewBeePopup() = default;
};

class NewBeeGameOverlayOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  NewBeeGameOverlayOpenData() = default;

  std::shared_ptr<NewbeeStepData> data;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
