#pragma once
// Which outside-SDK implementations this run uses and the hooks that join them to the start-up
// object, the consent manager, the ad wrapper, analytics and the game screen.

#include <memory>

#include "game/game_hooks.h"

namespace engine {
struct LaunchOptions;
}  // namespace engine

namespace TesselonApp::SdkWiring {

// Before the start-up scene loads.
void Install(const engine::LaunchOptions& options);
void Uninstall();

// The game screen's ad and analytics interfaces.
std::shared_ptr<Veltrane::TesselonEngine::Gameplay::Hooks::IGameAds> GameAds();
std::shared_ptr<Veltrane::TesselonEngine::Gameplay::Hooks::IGameAnalytics> GameAnalytics();

}  // namespace TesselonApp::SdkWiring
