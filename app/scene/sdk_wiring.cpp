#include "app/scene/sdk_wiring.h"

#include "engine/app/launch_options.h"

namespace TesselonApp::SdkWiring {

namespace Hooks = Veltrane::TesselonEngine::Gameplay::Hooks;

void Install(const engine::LaunchOptions& /*options*/) {}

void Uninstall() {}

std::shared_ptr<Hooks::IGameAds> GameAds() {
  return std::make_shared<Hooks::LoggingAds>();
}

std::shared_ptr<Hooks::IGameAnalytics> GameAnalytics() {
  return std::make_shared<Hooks::LoggingAnalytics>();
}

}  // namespace TesselonApp::SdkWiring
