/*
 * Wraps the played-puzzles list as a tab page: opening the page rebuilds the list, and the buttons
 * lead to the settings canvas or to another tab. Tab changes go through a function installed from
 * outside, so this code needs no knowledge of the tab bar.
 */
#include "library/my_puzzles_panel.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "ui/internal_app_settings.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

namespace {

using Veltrane::TesselonEngine::Menu::MenuController;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

}  // namespace

void MyPuzzlesPanel::OnStarted() {
  TabOverlay::OnStarted();
  Veltrane::TesselonEngine::Analytics::AppAnalyticHandler::LogEvent(
      Veltrane::TesselonEngine::Analytics::AppAnalyticEventName::my_puzzles_page_show, "", "");
}

void MyPuzzlesPanel::Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) {
  TabOverlay::Open(std::move(openData));
  // Runs on every Open; the scroll view does not refresh itself on activation until InitView has
  // run once.
  if (auto* view = scrollView.Get()) view->InitView();
}

void MyPuzzlesPanel::OnClickedSettingsButton() {
  MenuController::SwitchFromToCanvas(AppSettings::MainMenuControllerName,
                                     AppSettings::SubViewControllerName,
                                     AppSettings::SettingsPanelOverlayName, nullptr);
  // Diagnostic output only: lists the live render textures in the log and changes none of them.
  for (const engine::LiveRenderTexture& rt : engine::RenderTexture::EnumerateLive()) {
    engine::Log::Info("RT: {0}, size: {1}x{2}, isDontDestroy: {3}", rt.name, rt.width, rt.height,
                      rt.keptAlive ? "True" : "False");
  }
}

void MyPuzzlesPanel::OnClickStartPuzzle() {
  SelectTab(kHomeTab);
}

void MyPuzzlesPanel::OnClickGetCollections() {
  SelectTab(kCollectionsTab);
}

void MyPuzzlesPanel::SelectTab(int tabIndex) {
  MenuController* canvas = MenuController::ActiveMenuController();
  if (canvas == nullptr) return;
  // Calling an empty std::function throws std::bad_function_call, so a tab bar not yet installed
  // is logged instead.
  if (!setTabIndexValue) {
    engine::Log::Error("MyPuzzlesPanel: no tab bar installed to switch tabs");
    return;
  }
  setTabIndexValue(*canvas, tabIndex);
}

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
