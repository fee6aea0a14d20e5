#pragma once
// Which outside-SDK implementations this run uses and the hooks that join them to the start-up
// object, the consent manager, the ad wrapper, analytics and the game screen.
//
// Install keeps an SDK a test installed before it (a scripted fake) and opens the desktop stand-in
// for every other slot: ads drawn on the SDK overlay canvas, analytics and attribution as JSON
// lines in the data folder ("analytics_events.jsonl", "attribution_events.jsonl"), and consent
// from TESSELON_CONSENT, else from the answer kept from an earlier run, else (in a window only)
// from a dialog on the first start; a headless or offscreen run never asks. Uninstall closes what
// Install opened.

#include <memory>

#include "game/game_hooks.h"
#include "game/pieces_tray_hooks.h"

namespace engine {
struct LaunchOptions;
}  // namespace engine

namespace TesselonApp::SdkWiring {

// Before the start-up scene loads, after the data folder is set.
void Install(const engine::LaunchOptions& options);
void Uninstall();

// The game screen's ad and analytics interfaces, onto the ad wrapper and AppAnalyticHandler.
std::shared_ptr<Veltrane::TesselonEngine::Gameplay::Hooks::IGameAds> GameAds();
std::shared_ptr<Veltrane::TesselonEngine::Gameplay::Hooks::IGameAnalytics> GameAnalytics();
// The pieces tray's two drag events, onto AppAnalyticHandler.
std::shared_ptr<Veltrane::TesselonEngine::Gameplay::Hooks::ITrayAnalytics> TrayAnalytics();

}  // namespace TesselonApp::SdkWiring
