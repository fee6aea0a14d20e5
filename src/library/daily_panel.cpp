#include "library/daily_panel.h"

#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace Tesselon::Scripts::Menu::Panel {

using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;

void DailyPanel::OnStarted() {
  TabOverlay::OnStarted();
  started = true;
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::daily_page_show, "", "");
}

void DailyPanel::OnActivated() {
  // The first activation comes before the list has started and asked for its months.
  if (!started) return;
  if (auto* list = dailyTreeScrollView.Get()) list->RefreshShownItems();
}

}  // namespace Tesselon::Scripts::Menu::Panel
