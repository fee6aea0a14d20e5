#pragma once
// RefreshingTabOverlay: a tab page that refreshes its widgets (UpdateWidget) when it starts and
// each time it is shown again, so what they show follows the saves and the stored options.

#include "ui/tab_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class RefreshingTabOverlay : public TabOverlay {
 public:
  void Open(MenuOverlayOpenDataPtr openData) override;
  void RefreshWidgets();

 protected:
  RefreshingTabOverlay() = default;
  void OnStarted() override;
  void OnActivated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
