#pragma once
// GetRewardPopup (popup 3): shows the stars won ("+5") with a claim button and a button that
// triples the amount through a rewarded ad. Opened by the game screen at completion and by the home
// screen for the daily reward. The buttons stay hidden for the first second (real time), then fade
// in over one second. A claim or a rewarded triple adds the stars to the app save, publishes
// CoinsChanged, opens the star animation (popup 5) and closes this popup without going back.
// Without a ready ad the triple button does nothing and the popup stays.

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/common_num_text_component.h"
#include "ui/menu_overlay_open_data.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class GetRewardOverlayOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  enum class RewardType : int { ComplatePuzzle = 0, Daily = 1 };

  GetRewardOverlayOpenData(int rewardAmount, RewardType rewardType)
      : rewardAmount(rewardAmount), rewardType(rewardType) {}

  int rewardAmount = 0;
  RewardType rewardType = RewardType::ComplatePuzzle;
};

class GetRewardPopup : public PopupMenu {
 public:
  GetRewardPopup() = default;

  static constexpr float ButtonDelaySeconds = 1.0f;
  static constexpr float ButtonFadeSeconds = 1.0f;

  std::shared_ptr<GetRewardOverlayOpenData> mGameMenuOverlayOpenData;
  // Editor values. The button group carries a canvas group.
  engine::Handle<engine::GameObject> mObjButtonGroup;
  engine::Handle<NumTextComponent> numTextComponent;
  engine::Handle<engine::GameObject> dailyTitalObj;
  engine::Handle<engine::GameObject> congratulationTitalObj;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  engine::Routine DelayShowButtons();
  void SetTitle();
  void OnClickedCommonRewardButton();
  void OnClickedVideoRewardButton();
  void OnRewardVideoCallBack();
  void ClosePopup();

 private:
  void ShowButtonGroup(bool shown);
  void ShowAmount(int amount);
  // Adds the stars, tells the counters, opens the star animation for them and closes.
  void PayOut(int amount);

  engine::RoutineId delayRoutine;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
