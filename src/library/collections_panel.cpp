/*
 * Logs the page-show event when the tab starts, after the base class has run its own start, with
 * both text arguments empty.
 */
#include "library/collections_panel.h"

#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

void CollectionsPanel::OnStarted() {
  TabOverlay::OnStarted();
  Veltrane::TesselonEngine::Analytics::AppAnalyticHandler::LogEvent(
      Veltrane::TesselonEngine::Analytics::AppAnalyticEventName::collections_page_show, "", "");
}

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
