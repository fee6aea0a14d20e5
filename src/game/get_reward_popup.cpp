/*
 * Shows a star reward and pays it out once, either plain or tripled by an ad. Open stores the
 * data, shows the amount with the buttons hidden and starts the routine that fades them in. Both
 * buttons lead to PayOut, which adds the stars, opens the star animation popup and closes this
 * one. The stored data doubles as the mark for "not paid yet": PayOut clears it, and the payout
 * handlers return when it is null.
 */
#include "game/get_reward_popup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/get_reward_hooks.h"
#include "game/reward_anim_popup.h"
#include "services/message_bus.h"
#include "services/save_app_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

namespace {

using Framework::Messaging::GameMessage;
using Framework::Messaging::MessageBus;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
using Veltrane::TesselonEngine::Menu::PopupType;
using Veltrane::TesselonEngine::Services::SaveAppService;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void GetRewardPopup::Open(MenuOverlayOpenDataPtr openData) {
  PopupMenu::Open(openData);
  // The cast gives null both for missing data and for data of another type, so one check covers
  // the two cases.
  auto data = std::dynamic_pointer_cast<GetRewardOverlayOpenData>(openData);
  if (data == nullptr) {
    engine::Log::Error("GetRewardPopup Open openData is null");
    CloseSelf(false, true);
    return;
  }
  mGameMenuOverlayOpenData = data;
  ShowButtonGroup(false);
  ShowAmount(data->rewardAmount);
  // A wait left from an earlier showing would otherwise reveal the buttons too early in this one.
  StopRoutine(delayRoutine);
  delayRoutine = StartRoutine(DelayShowButtons());
  RewardPopupHooks::LogAdEntry("reward_ad_entry_show",
                               RewardPopupHooks::TimingType::triple_diamonds);
  SetTitle();
}

void GetRewardPopup::SetTitle() {
  if (mGameMenuOverlayOpenData == nullptr) return;
  bool daily = mGameMenuOverlayOpenData->rewardType == GetRewardOverlayOpenData::RewardType::Daily;
  SetShown(dailyTitalObj, daily);
  SetShown(congratulationTitalObj, !daily);
}

engine::Routine GetRewardPopup::DelayShowButtons() {
  co_await engine::WaitRealtime(ButtonDelaySeconds);
  engine::GameObject* group = mObjButtonGroup.Get();
  if (group == nullptr) co_return;
  group->SetActive(true);
  if (auto* canvasGroup = group->GetComponent<engine::CanvasGroup>()) {
    // A fade still running from an earlier showing would keep writing alpha against the new one,
    // so it is ended before alpha goes back to 0.
    engine::tween::Kill(canvasGroup);
    canvasGroup->SetAlpha(0.0f);
    engine::tween::DOFade(*canvasGroup, 1.0f, ButtonFadeSeconds);
  }
}

void GetRewardPopup::OnClickedCommonRewardButton() {
  if (mGameMenuOverlayOpenData == nullptr) return;
  PayOut(mGameMenuOverlayOpenData->rewardAmount);
}

void GetRewardPopup::OnClickedVideoRewardButton() {
  RewardPopupHooks::ShowRewardedAd(
      "",
      [self = HandleOf<GetRewardPopup>()] {
        // The ad can outlast the popup, so the callback holds a handle, which yields null once the
        // popup is gone. If the plain reward was taken meanwhile, OnRewardVideoCallBack finds no
        // data and pays nothing.
        if (GetRewardPopup* popup = self.Get()) popup->OnRewardVideoCallBack();
      },
      RewardPopupHooks::TimingType::triple_diamonds);
}

void GetRewardPopup::OnRewardVideoCallBack() {
  if (mGameMenuOverlayOpenData == nullptr) return;
  // Three times the amount in total, not on top of it: a reward of 20 shows "+60" and pays 60.
  int tripled = 3 * mGameMenuOverlayOpenData->rewardAmount;
  ShowAmount(tripled);
  PayOut(tripled);
}

void GetRewardPopup::PayOut(int amount) {
  SaveAppService::AddDiamand(amount);
  MessageBus::Publish(GameMessage::CoinsChanged);
  ShowButtonGroup(false);
  // The stars are already added at this point, so without a popup controller only the animation is
  // lost.
  if (auto* popups =
          MenuController::GetMenuController(InternalAppSettings::PopupMenuControllerName)) {
    auto data = std::make_shared<RewardAnimOpenData>();
    data->addCount = amount;
    popups->OpenOverlay(static_cast<int>(PopupType::RewardAnimPopup), data);
  }
  // One payout per showing: a second click while closing pays nothing more.
  mGameMenuOverlayOpenData = nullptr;
  ClosePopup();
}

void GetRewardPopup::ClosePopup() {
  ShowButtonGroup(false);
  // When the popup closes before the delay is over, the waiting routine would otherwise switch the
  // button group on again.
  StopRoutine(delayRoutine);
  CloseSelf(false, true);
}

void GetRewardPopup::ShowButtonGroup(bool shown) {
  SetShown(mObjButtonGroup, shown);
}

void GetRewardPopup::ShowAmount(int amount) {
  if (NumTextComponent* num = numTextComponent.Get()) num->SetNumText("+" + std::to_string(amount));
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
