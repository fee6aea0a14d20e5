#pragma once
// What the ad wrapper needs from the start-up object and the consent manager, behind two narrow
// hooks so that it does not depend on how they are built:
// - Consent(): the consent flow as the wrapper drives it. Until the game installs one, no consent
//   manager is wired: the flow completes at once and CanRequestAds() is false, so no ad unit is
//   ever created (no ad request without consent).
// - IsFirstOpenApp(): whether this run is the first start of the app; false until a source is set.
// Main thread only.

#include <functional>
#include <memory>

#include "engine/core/task.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Veltrane::TesselonEngine::SDK::AppLovin {

class AdConsent {
 public:
  virtual ~AdConsent() = default;
  // A live consent manager exists.
  virtual bool HasInstance() const = 0;
  // Adds a consent manager to `owner`; it becomes the instance at once.
  virtual void AddConsentManager(engine::GameObject& owner) = 0;
  // The whole consent flow; completes (in any way) when it has ended.
  virtual engine::Task<void> InitializeAndRequestAsync(bool underAge) = 0;
  virtual bool CanRequestAds() const = 0;
};

class AdHooks {
 public:
  // Null restores the default (no consent manager wired).
  static void SetConsent(std::shared_ptr<AdConsent> consent);
  static AdConsent& Consent();
  static void SetFirstOpenAppSource(std::function<bool()> source);
  static bool IsFirstOpenApp();
  static void Reset();
};

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
