#pragma once
// AwardPanel: a screen class kept for the scenes' shape; no screen opens it.

#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class AwardPanel : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  AwardPanel() = default;
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
