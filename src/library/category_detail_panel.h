#pragma once
// CategoryDetailPanel: a screen class kept for the scenes' shape; no screen opens it.

#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class CategoryDetailPanel : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  CategoryDetailPanel() = default;
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
