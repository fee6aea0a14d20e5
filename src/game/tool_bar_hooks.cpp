/*
 * Forwards each call to the ad wrapper or the first-time guide. The singleton is looked up on
 * every call instead of being stored, so these adapters can be built before either one exists.
 * While it is missing, queries answer false and commands do nothing.
 */
#include "game/tool_bar_hooks.h"

#include <utility>

#include "startup/app_lovin_max_sdk.h"
#include "ui/newbee_manager.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

namespace {

using SDK::AppLovin::AppLovinMaxSDK;

}  // namespace

bool MaxRewardedAds::IsRewardedAdReady() {
  AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance();
  return sdk != nullptr && sdk->IsRewardedAdReady();
}

void MaxRewardedAds::ShowRewardedAd(std::string_view eventName, std::function<void()> onRewarded,
                                    TimingType timing) {
  // Without a wrapper `onRewarded` is dropped and never run, so no reward is given.
  if (AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance()) {
    sdk->ShowRewardedAd(eventName, std::move(onRewarded), timing);
  }
}

void MaxRewardedAds::SetRewardReadyAction(std::function<void()> action) {
  // Without a wrapper the action is discarded, not kept for later.
  if (AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance())
    sdk->SetRewardReadyAction(std::move(action));
}

bool NewbeeManagerGuide::CheckNeedNewbeeStep(NewbeeStep step) {
  NewbeeManager* guide = NewbeeManager::Instance();
  return guide != nullptr && guide->CheckNeedNewbeeStep(step);
}

void NewbeeManagerGuide::StartNewbeeStep(const NewbeeStepData& data) {
  NewbeeManager* guide = NewbeeManager::Instance();
  if (guide == nullptr) return;
  guide->StartNewbeeStep(data);
}

void NewbeeManagerGuide::StopNewbeeStep(NewbeeStep step) {
  if (NewbeeManager* guide = NewbeeManager::Instance()) guide->StopNewbeeStep(step);
}

void NewbeeManagerGuide::FinishNewbeeStep(NewbeeStep step) {
  if (NewbeeManager* guide = NewbeeManager::Instance()) guide->FinishNewbeeStep(step);
}

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
