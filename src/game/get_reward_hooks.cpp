/*
 * Sends each ad, analytics and sound request to its replacement function if one is set, otherwise
 * to the real service. The replacements live in one program-wide Slots object without a lock. Each
 * slot is tested at the moment of the call, so setting or resetting one takes effect from the next
 * request on.
 */
#include "game/get_reward_hooks.h"

#include <exception>

#include "engine/core/log.h"
#include "services/audio_service.h"
#include "startup/analytics_records.h"
#include "startup/app_analytic_handler.h"
#include "startup/app_lovin_max_sdk.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

namespace {

using Veltrane::TesselonEngine::Analytics::JigsawADLogData;

struct Slots {
  RewardPopupHooks::ShowRewardedAdFn showRewardedAd;
  RewardPopupHooks::LogAdEntryFn logAdEntry;
  RewardPopupHooks::PlaySfxFn playSfx;
};

Slots& Current() {
  // Built on first use, so a setter may run even during another file's static initialisation.
  static Slots slots;
  return slots;
}

}  // namespace

void RewardPopupHooks::SetShowRewardedAd(ShowRewardedAdFn fn) {
  Current().showRewardedAd = std::move(fn);
}
void RewardPopupHooks::SetLogAdEntry(LogAdEntryFn fn) {
  Current().logAdEntry = std::move(fn);
}
void RewardPopupHooks::SetPlaySfx(PlaySfxFn fn) {
  Current().playSfx = std::move(fn);
}
void RewardPopupHooks::Reset() {
  Current() = Slots{};
}

void RewardPopupHooks::ShowRewardedAd(std::string_view eventName, Callback onRewarded,
                                      TimingType timing) {
  if (Current().showRewardedAd) {
    // The callback is moved into the replacement and the default is skipped, so a reward is paid
    // only if the replacement runs onRewarded itself.
    Current().showRewardedAd(eventName, std::move(onRewarded), timing);
    return;
  }
  using Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK;
  if (AppLovinMaxSDK* ads = AppLovinMaxSDK::instance()) {
    ads->ShowRewardedAd(eventName, std::move(onRewarded), timing);
  }
}

void RewardPopupHooks::LogAdEntry(std::string_view eventName, TimingType triggerTiming) {
  if (Current().logAdEntry) {
    Current().logAdEntry(eventName, triggerTiming);
    return;
  }
  // GetRewardPopup::Open logs before it sets the title, so an exception escaping here would leave
  // the popup half set up. The guard covers the default path only: what a replacement throws
  // reaches the caller.
  try {
    JigsawADLogData data;
    data.trigger_timing = JigsawADLogData::TimingTypeName(triggerTiming);
    Veltrane::TesselonEngine::Analytics::AppAnalyticHandler::LogEventWithObject(eventName, data);
  } catch (const std::exception& error) {
    engine::Log::Error("{0} error:{1}", eventName, error.what());
  }
}

void RewardPopupHooks::PlaySfx(std::string_view id, float volume) {
  if (Current().playSfx) {
    Current().playSfx(id, volume);
    return;
  }
  if (auto* audio = Veltrane::TesselonEngine::Services::AudioService::Instance()) {
    audio->PlaySfx(id, volume, -1);
  }
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
