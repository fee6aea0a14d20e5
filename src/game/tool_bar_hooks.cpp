#include "game/tool_bar_hooks.h"

#include <utility>

#include "startup/app_lovin_max_sdk.h"
#include "ui/newbee_manager.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

namespace {

using SDK::AppLovin::AppLovinMaxSDK;

::NewbeeStep ToGuideStep(NewbeeStep step) {
  return static_cast<::NewbeeStep>(static_cast<int32_t>(step));
}

}  // namespace

bool MaxRewardedAds::IsRewardedAdReady() {
  AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance();
  return sdk != nullptr && sdk->IsRewardedAdReady();
}

void MaxRewardedAds::ShowRewardedAd(std::string_view eventName, std::function<void()> onRewarded,
                                    TimingType timing) {
  if (AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance()) {
    sdk->ShowRewardedAd(eventName, std::move(onRewarded),
                        static_cast<AppLovinMaxSDK::TimingType>(static_cast<int32_t>(timing)));
  }
}

void MaxRewardedAds::SetRewardReadyAction(std::function<void()> action) {
  if (AppLovinMaxSDK* sdk = AppLovinMaxSDK::instance())
    sdk->SetRewardReadyAction(std::move(action));
}

bool NewbeeManagerGuide::CheckNeedNewbeeStep(NewbeeStep step) {
  NewbeeManager* guide = NewbeeManager::Instance();
  return guide != nullptr && guide->CheckNeedNewbeeStep(ToGuideStep(step));
}

void NewbeeManagerGuide::StartNewbeeStep(const NewbeeStepData& data) {
  NewbeeManager* guide = NewbeeManager::Instance();
  if (guide == nullptr) return;
  ::NewbeeStepData d;
  d.step = ToGuideStep(data.step);
  d.stepTrans = data.stepTrans;
  d.stepObjects = data.stepObjects;
  d.stepPositions = data.stepPositions;
  d.stepScales = data.stepScales;
  guide->StartNewbeeStep(d);
}

void NewbeeManagerGuide::StopNewbeeStep(NewbeeStep step) {
  if (NewbeeManager* guide = NewbeeManager::Instance()) guide->StopNewbeeStep(ToGuideStep(step));
}

void NewbeeManagerGuide::FinishNewbeeStep(NewbeeStep step) {
  if (NewbeeManager* guide = NewbeeManager::Instance()) guide->FinishNewbeeStep(ToGuideStep(step));
}

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
