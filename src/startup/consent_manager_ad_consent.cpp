/*
 * Adapter that passes the ad wrapper's consent calls on to the live ConsentManager, which it looks
 * up afresh on each call and does not store, so a destroyed manager is simply seen as absent.
 */
#include "startup/consent_manager_ad_consent.h"

#include <memory>

#include "engine/core/object.h"
#include "startup/app_domain.h"
#include "startup/consent_manager.h"

namespace Veltrane::TesselonEngine {

bool ConsentManagerAdConsent::HasInstance() const {
  return ConsentManager::Instance() != nullptr;
}

void ConsentManagerAdConsent::AddConsentManager(engine::GameObject& owner) {
  owner.AddComponent<ConsentManager>();
}

engine::Task<void> ConsentManagerAdConsent::InitializeAndRequestAsync(bool underAge) {
  if (ConsentManager* manager = ConsentManager::Instance()) {
    return manager->InitializeAndRequestAsync(underAge);
  }
  // An already faulted task lets a waiting caller go on at once instead of hanging.
  engine::TaskCompletionSource<void> none;
  none.SetFault("No consent manager");
  return none.GetTask();
}

bool ConsentManagerAdConsent::CanRequestAds() const {
  // Without a live manager the answer is no, so ads stay off by default.
  const ConsentManager* manager = ConsentManager::Instance();
  return manager != nullptr && manager->CanRequestAds();
}

void InstallStartupAdHooks() {
  SDK::AppLovin::AdHooks::SetConsent(std::make_shared<ConsentManagerAdConsent>());
  SDK::AppLovin::AdHooks::SetFirstOpenAppSource([] { return AppDomain::IsFirstOpenApp(); });
}

}  // namespace Veltrane::TesselonEngine
