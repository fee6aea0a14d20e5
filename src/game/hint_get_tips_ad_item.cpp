/*
 * Runs one offer as a small state machine: TryShowAd stores the callback, OnShow activates the
 * card and restarts the countdown, and OnFrame advances it. Expiry and the ad's reward callback
 * finish alike, copying getAdAction, hiding the card, then calling the copy.
 */
#include "game/hint_get_tips_ad_item.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "startup/analytics_records.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"

namespace {

namespace Analytics = Veltrane::TesselonEngine::Analytics;
namespace Hooks = Veltrane::TesselonEngine::Gameplay::Hooks;

}  // namespace

void GetTipsAdItem::OnCreated() {
  if (engine::Button* button = adButton.Get()) {
    Subscriptions() += button->onClick.Connect([this] { OnAdButtonClicked(); });
  }
}

void GetTipsAdItem::TryShowAd(std::function<void(bool)> callback) {
  if (!callback) {
    engine::Log::Error("GetTipsAdItem: Action is null");
    return;
  }
  getAdAction = std::move(callback);
  OnShow();
}

void GetTipsAdItem::OnShow() {
  GetGameObject()->SetActive(true);
  ResetCountdown(totalShowTime);
  Analytics::JigsawADLogData data;
  data.trigger_timing = "hint_2";
  Analytics::AppAnalyticHandler::LogEventWithObject(
      Analytics::AppAnalyticEventName::reward_ad_entry_show, data);
}

// Writes the given duration back to totalShowTime, which OnFrame divides by; OnShow passes the
// field itself, so a normal showing keeps its length.
void GetTipsAdItem::ResetCountdown(float seconds) {
  totalShowTime = seconds;
  showTimer = 0.0f;
  if (engine::Image* ring = progressBorderImage.Get()) ring->SetFillAmount(1.0f);
}

void GetTipsAdItem::OnFrame() {
  // With 15 seconds, a timer of 3.75 leaves the ring at 0.75. The frame that crosses the limit
  // still draws, clamped to 0, and returns, so the callback runs one frame later.
  if (showTimer < totalShowTime) {
    showTimer += engine::Time::DeltaTime();
    if (engine::Image* ring = progressBorderImage.Get())
      ring->SetFillAmount(engine::mathf::Clamp01(1.0f - showTimer / totalShowTime));
    return;
  }
  // Hidden first, so a callback that shows the card again is not undone.
  const std::function<void(bool)> action = getAdAction;
  OnHide();
  if (action) action(false);
}

void GetTipsAdItem::OnAdButtonClicked() {
  if (!hooks.ads) return;
  // The ad may answer after this card is destroyed, so the callback holds a handle and checks it.
  const engine::Handle<GetTipsAdItem> self = HandleOf<GetTipsAdItem>();
  hooks.ads->ShowRewardedAd(
      "OnButtonTipClicked",
      [self] {
        GetTipsAdItem* s = self.Get();
        if (s == nullptr) return;
        const std::function<void(bool)> action = s->getAdAction;
        s->OnHide();
        if (action) action(true);
      },
      Hooks::TimingType::hint_2);
}

void GetTipsAdItem::OnHide() {
  GetGameObject()->SetActive(false);
}
