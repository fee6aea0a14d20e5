#pragma once
// What the category grid popup is opened with: the category the home feed shows.

#include "ui/menu_overlay_open_data.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class CategoryGridMenuOverlayOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  int selectedCategoryID = 0;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
