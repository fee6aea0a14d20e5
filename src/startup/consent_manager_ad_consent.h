#pragma once
// Wires the consent manager into the ad wrapper's consent hook (AdHooks::Consent) and the
// start-up object's first-start flag into its first-open source. The app calls
// InstallStartupAdHooks once before the start-up scene is built.

#include "startup/ad_hooks.h"

namespace Veltrane::TesselonEngine {

class ConsentManagerAdConsent : public SDK::AppLovin::AdConsent {
 public:
  bool HasInstance() const override;
  void AddConsentManager(engine::GameObject& owner) override;
  // Faulted when no consent manager is live.
  engine::Task<void> InitializeAndRequestAsync(bool underAge) override;
  bool CanRequestAds() const override;
};

void InstallStartupAdHooks();

}  // namespace Veltrane::TesselonEngine
