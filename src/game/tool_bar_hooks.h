#pragma once
// What the tool bar and its offer card call in the ad wrapper and the first-time guide, behind
// narrow interfaces so tests can script them. The defaults forward to AppLovinMaxSDK and
// NewbeeManager when they exist; with no ad wrapper no rewarded ad is ever ready.

#include <functional>
#include <memory>
#include <string_view>

#include "game/game_hooks.h"
#include "game/pieces_tray_hooks.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

class IToolBarAds {
 public:
  virtual ~IToolBarAds() = default;
  virtual bool IsRewardedAdReady() = 0;
  // `onRewarded` runs when the ad has rewarded; when no ad is ready nothing is shown.
  virtual void ShowRewardedAd(std::string_view eventName, std::function<void()> onRewarded,
                              TimingType timing) = 0;
  // One-shot: runs when the next rewarded ad has finished loading.
  virtual void SetRewardReadyAction(std::function<void()> action) = 0;
};

class MaxRewardedAds : public IToolBarAds {
 public:
  bool IsRewardedAdReady() override;
  void ShowRewardedAd(std::string_view eventName, std::function<void()> onRewarded,
                      TimingType timing) override;
  void SetRewardReadyAction(std::function<void()> action) override;
};

class NewbeeManagerGuide : public ITrayGuide {
 public:
  bool CheckNeedNewbeeStep(NewbeeStep step) override;
  void StartNewbeeStep(const NewbeeStepData& data) override;
  void StopNewbeeStep(NewbeeStep step) override;
  void FinishNewbeeStep(NewbeeStep step) override;
};

struct ToolBarHooks {
  std::shared_ptr<IToolBarAds> ads = std::make_shared<MaxRewardedAds>();
  std::shared_ptr<ITrayGuide> guide = std::make_shared<NewbeeManagerGuide>();
};

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
