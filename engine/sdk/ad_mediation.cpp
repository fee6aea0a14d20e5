#include "engine/sdk/ad_mediation.h"

#include "engine/sdk/ad_mediation_desktop.h"

namespace engine {

namespace {

std::unique_ptr<AdMediationSdk>& Slot() {
  static std::unique_ptr<AdMediationSdk> sdk;
  return sdk;
}

}  // namespace

AdMediationSdk& AdMediation() {
  auto& sdk = Slot();
  if (!sdk) sdk = std::make_unique<DesktopAdMediationSdk>();
  return *sdk;
}

AdMediationSdk* AdMediationIfOpen() {
  return Slot().get();
}

std::unique_ptr<AdMediationSdk> SetAdMediation(std::unique_ptr<AdMediationSdk> sdk) {
  std::unique_ptr<AdMediationSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

}  // namespace engine
