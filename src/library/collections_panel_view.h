#pragma once
// CollectionsPanel: a screen class kept for the scenes' shape; no screen opens it.

#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class CollectionsPanel : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  CollectionsPanel() = default;
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
