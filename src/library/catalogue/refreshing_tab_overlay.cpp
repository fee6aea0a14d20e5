/*
 * Runs the refresh after the base class has done its own part of opening, starting or activating.
 * Activation refreshes only while the page is open, so activating a closed page leaves its widgets
 * alone.
 */
#include "library/catalogue/refreshing_tab_overlay.h"

#include "ui/menu_widget.h"

namespace Veltrane::TesselonEngine::Menu {

void RefreshingTabOverlay::Open(MenuOverlayOpenDataPtr openData) {
  TabOverlay::Open(std::move(openData));
  RefreshWidgets();
}

void RefreshingTabOverlay::OnStarted() {
  TabOverlay::OnStarted();
  RefreshWidgets();
}

void RefreshingTabOverlay::OnActivated() {
  TabOverlay::OnActivated();
  if (IsOpened()) RefreshWidgets();
}

void RefreshingTabOverlay::RefreshWidgets() {
  for (MenuWidget* widget : GetGameObject()->GetComponentsInChildren<MenuWidget>(true))
    widget->UpdateWidget();
}

}  // namespace Veltrane::TesselonEngine::Menu
