// The interstitial and rewarded units of AppLovinMaxSDK: the gate, the requests, the SDK events
// and the load retries.

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "startup/ad_hooks.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "startup/app_lovin_max_sdk.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

using Analytics::AppAnalyticEventName;

// A null pointer leaves its field at the record's default, which lets preload events omit the
// timing and the others omit the load status. Because exceptions end here, the steps that follow
// in the event handlers, such as scheduling a retry or running a callback, are still reached.
void AppLovinMaxSDK::LogAdEvent(std::string_view name, const std::string* triggerTiming,
                                const char* loadStatus) {
  try {
    Analytics::JigsawADLogData data;
    if (triggerTiming != nullptr) data.trigger_timing = *triggerTiming;
    if (loadStatus != nullptr) data.load_status = loadStatus;
    Analytics::AppAnalyticHandler::LogEventWithObject(name, data);
  } catch (const std::exception& e) {
    engine::Log::Warning("AppLovinMaxSDK: {0} not logged: {1}", name, e.what());
  } catch (...) {
    engine::Log::Warning("AppLovinMaxSDK: {0} not logged: unknown error", name);
  }
}

void AppLovinMaxSDK::OnFrame() {
  const float delta = engine::Time::DeltaTime();
  // Runs on every frame, whether or not an ad is up, and has no upper limit; only the comparison
  // with 120 s matters. The newbie clock stands still outside a first run.
  curAdDCTime += delta;
  if (AdHooks::IsFirstOpenApp()) curNewbieCDTime += delta;
}

// More than a query: a pass also spends the cool-down, so it must be called once per request and
// not as a preview. On a protected first run, 60 s of play and 3 opened puzzles are refused, while
// a fourth puzzle or reaching 180 s lifts the protection. A refusal leaves the cool-down clock as
// it was.
bool AppLovinMaxSDK::CheckAdShow(bool needNewbieProtection) {
  if (needNewbieProtection && AdHooks::IsFirstOpenApp() && curNewbieCDTime < newbieCDTime &&
      OpenPuzzleTimes < 4) {
    return false;
  }
  if (curAdDCTime < static_cast<float>(AdCDOfficeTime)) return false;
  curAdDCTime = 0.f;
  return true;
}

void AppLovinMaxSDK::AddOpenPuzzleTimes() {
  if (AdHooks::IsFirstOpenApp()) ++OpenPuzzleTimes;
}

void AppLovinMaxSDK::ShowInterstitialAdmob(std::string_view, Callback data, TimingType timingType,
                                           bool needNewbieProtection) {
  // A refused request changes nothing: its callback is dropped without running, and that of an
  // earlier interstitial stays in place.
  if (!CheckAdShow(needNewbieProtection)) return;
  // Its own field: a reward earned a moment ago is still paid.
  interstitialClick = std::move(data);
  // Kept in a member because the displayed, clicked and hidden events arrive later and report the
  // same timing.
  curInterstitialADTimingType = Analytics::JigsawADLogData::TimingTypeName(timingType);
  LogAdEvent(AppAnalyticEventName::interstitial_ad_trigger, &curInterstitialADTimingType);
  engine::AdMediationSdk& sdk = engine::AdMediation();
  if (sdk.IsInterstitialReady(InterstitialsID)) {
    sdk.ShowInterstitial(InterstitialsID);
  } else {
    // With no ad ready the callback runs right away, so the game is not held up. The gate has
    // already reset the cool-down, so the next attempt still has to wait 120 s.
    FinishInterstitial();
  }
}

void AppLovinMaxSDK::FinishInterstitial() {
  // The field is emptied before the call, so a callback that requests another interstitial can
  // store its own without losing it, and a second closing event finds nothing to run.
  Callback done = std::exchange(interstitialClick, nullptr);
  if (done) done();
}

void AppLovinMaxSDK::ShowInterstitialAdmobTime(std::string_view, Callback) {
  // This path cannot opt out of the newbie protection, and a pass spends the same cool-down as
  // ShowInterstitialAdmob.
  if (!CheckAdShow(true)) return;
  engine::AdMediationSdk& sdk = engine::AdMediation();
  if (sdk.IsInterstitialReady(InterstitialsID)) sdk.ShowInterstitial(InterstitialsID);
}

void AppLovinMaxSDK::ShowRewardedAd(std::string_view, Callback data, TimingType timingType) {
  rewardClick = std::move(data);
  curRewardAdTimingType = Analytics::JigsawADLogData::TimingTypeName(timingType);
  LogAdEvent(AppAnalyticEventName::reward_ad_trigger, &curRewardAdTimingType);
  engine::AdMediationSdk& sdk = engine::AdMediation();
  if (sdk.IsRewardedAdReady(VideoID)) {
    // Armed before the show call, so a reward event raised during that call already counts. If no
    // ad is ready, this request does not arm anything.
    rewardArmed_ = true;
    sdk.ShowRewardedAd(VideoID);
  }
}

bool AppLovinMaxSDK::IsRewardedAdReady() {
  return engine::AdMediation().IsRewardedAdReady(VideoID);
}

void AppLovinMaxSDK::SetRewardReadyAction(Callback action) {
  // Replaces an action that is still waiting. The new one runs at the next rewarded load, not at
  // once, even if an ad is ready now.
  rewardReadyAction = std::move(action);
}

void AppLovinMaxSDK::InitializeInterstitialAds() {
  if (!AdHooks::Consent().CanRequestAds()) return;
  auto& events = engine::AdMediation().Interstitial();
  Subscribe(events.loaded, &AppLovinMaxSDK::OnInterstitialLoadedEvent);
  Subscribe(events.loadFailed, &AppLovinMaxSDK::OnInterstitialLoadFailedEvent);
  Subscribe(events.displayed, &AppLovinMaxSDK::OnInterstitialDisplayedEvent);
  Subscribe(events.clicked, &AppLovinMaxSDK::OnInterstitialClickedEvent);
  Subscribe(events.hidden, &AppLovinMaxSDK::OnInterstitialHiddenEvent);
  Subscribe(events.displayFailed, &AppLovinMaxSDK::OnInterstitialAdFailedToDisplayEvent);
  Subscribe(events.revenuePaid, &AppLovinMaxSDK::OnAdRevenuePaidEvent);
  // The first load comes after the subscriptions, so its result reaches the handlers and a failure
  // starts the retry chain.
  LoadInterstitial();
}

void AppLovinMaxSDK::InitializeRewardedAds() {
  if (!AdHooks::Consent().CanRequestAds()) return;
  auto& events = engine::AdMediation().Rewarded();
  Subscribe(events.loaded, &AppLovinMaxSDK::OnRewardedAdLoadedEvent);
  Subscribe(events.loadFailed, &AppLovinMaxSDK::OnRewardedAdLoadFailedEvent);
  Subscribe(events.displayed, &AppLovinMaxSDK::OnRewardedAdDisplayedEvent);
  Subscribe(events.clicked, &AppLovinMaxSDK::OnRewardedAdClickedEvent);
  Subscribe(events.revenuePaid, &AppLovinMaxSDK::OnRewardedAdRevenuePaidEvent);
  Subscribe(events.hidden, &AppLovinMaxSDK::OnRewardedAdHiddenEvent);
  Subscribe(events.displayFailed, &AppLovinMaxSDK::OnRewardedAdFailedToDisplayEvent);
  Subscribe(events.receivedReward, &AppLovinMaxSDK::OnRewardedAdReceivedRewardEvent);
  LoadRewardedAd();
}

void AppLovinMaxSDK::LoadInterstitial() {
  engine::AdMediation().LoadInterstitial(InterstitialsID);
}

void AppLovinMaxSDK::LoadRewardedAd() {
  engine::AdMediation().LoadRewardedAd(VideoID);
}

// One failure gives 2 s, three give 8 s, and six or more stay at 64 s. The handlers count the
// failure before they call this, so the 1 s for zero failures does not occur there.
float AppLovinMaxSDK::RetryDelay(int failures) {
  return std::pow(2.f, static_cast<float>(std::clamp(failures, 0, 6)));
}

engine::Routine AppLovinMaxSDK::RetryRoutine(float delay, bool interstitial) {
  // Real time, so a changed or stopped game clock does not stretch the wait.
  co_await engine::WaitRealtime(delay);
  // The handle is cleared before the load: a load that fails at once starts the next retry.
  if (interstitial) {
    interstitialRetryCo = {};
    LoadInterstitial();
  } else {
    rewardedRetryCo = {};
    LoadRewardedAd();
  }
}

void AppLovinMaxSDK::RetryLoadInterstitial(float delay) {
  // Stopping the pending routine keeps at most one retry waiting per unit; otherwise repeated
  // failures would pile up loads.
  if (!interstitialRetryCo.IsNull()) StopRoutine(interstitialRetryCo);
  interstitialRetryCo = {};
  interstitialRetryCo = StartRoutine(RetryRoutine(delay, true));
}

void AppLovinMaxSDK::RetryLoadRewarded(float delay) {
  if (!rewardedRetryCo.IsNull()) StopRoutine(rewardedRetryCo);
  rewardedRetryCo = {};
  rewardedRetryCo = StartRoutine(RetryRoutine(delay, false));
}

void AppLovinMaxSDK::OnInterstitialLoadedEvent(const std::string&, const engine::AdInfo&) {
  // A success ends the series, so the next failure waits 2 s again.
  retryAttemptInterstitial = 0;
  LogAdEvent(AppAnalyticEventName::interstitial_ad_preload, nullptr, "true");
}

void AppLovinMaxSDK::OnInterstitialLoadFailedEvent(const std::string&, const engine::AdErrorInfo&) {
  LogAdEvent(AppAnalyticEventName::interstitial_ad_preload, nullptr, "false");
  // Raised before the delay is computed, so the first failure gives 2 s and not 1 s.
  ++retryAttemptInterstitial;
  RetryLoadInterstitial(RetryDelay(retryAttemptInterstitial));
}

void AppLovinMaxSDK::OnInterstitialDisplayedEvent(const std::string&, const engine::AdInfo&) {
  LogAdEvent(AppAnalyticEventName::interstitial_ad_show, &curInterstitialADTimingType);
}

void AppLovinMaxSDK::OnInterstitialClickedEvent(const std::string&, const engine::AdInfo&) {
  LogAdEvent(AppAnalyticEventName::interstitial_ad_click, &curInterstitialADTimingType);
}

// The cool-down restarts at closing, on top of the reset made when the request passed the gate, so
// time spent in the ad does not count. An ad requested at 0 s and closed at 30 s blocks the next
// one until 150 s. The reset comes before the callback, so an interstitial requested from inside
// it is refused.
void AppLovinMaxSDK::OnInterstitialHiddenEvent(const std::string&, const engine::AdInfo&) {
  LoadInterstitial();
  LogAdEvent(AppAnalyticEventName::interstitial_ad_close, &curInterstitialADTimingType);
  curAdDCTime = 0.f;
  FinishInterstitial();
}

void AppLovinMaxSDK::OnInterstitialAdFailedToDisplayEvent(const std::string&,
                                                          const engine::AdErrorInfo&,
                                                          const engine::AdInfo&) {
  // The cool-down is not touched here, so it runs from the moment of the request. The callback
  // still runs, because the caller is waiting for the interstitial to be over.
  LoadInterstitial();
  FinishInterstitial();
}

void AppLovinMaxSDK::OnRewardedAdLoadedEvent(const std::string&, const engine::AdInfo&) {
  retryAttemptRewarded = 0;
  LogAdEvent(AppAnalyticEventName::reward_ad_preload, nullptr, "true");
  // Taken out first: the action may set the next one.
  Callback action = std::exchange(rewardReadyAction, nullptr);
  if (action) action();
}

void AppLovinMaxSDK::OnRewardedAdLoadFailedEvent(const std::string&, const engine::AdErrorInfo&) {
  ++retryAttemptRewarded;
  RetryLoadRewarded(RetryDelay(retryAttemptRewarded));
  LogAdEvent(AppAnalyticEventName::reward_ad_preload, nullptr, "false");
}

void AppLovinMaxSDK::OnRewardedAdDisplayedEvent(const std::string&, const engine::AdInfo&) {
  LogAdEvent(AppAnalyticEventName::reward_ad_show, &curRewardAdTimingType);
}

void AppLovinMaxSDK::OnRewardedAdClickedEvent(const std::string&, const engine::AdInfo&) {
  LogAdEvent(AppAnalyticEventName::reward_ad_click, &curRewardAdTimingType);
}

void AppLovinMaxSDK::OnRewardedAdHiddenEvent(const std::string&, const engine::AdInfo&) {
  // The armed flag and the callback are left alone, so a reward event that arrives after the ad
  // has closed is still paid.
  LoadRewardedAd();
}

void AppLovinMaxSDK::OnRewardedAdFailedToDisplayEvent(const std::string&,
                                                      const engine::AdErrorInfo&,
                                                      const engine::AdInfo&) {
  // An ad that did not appear must not pay. The callback may stay stored, because it cannot run
  // until a later request arms the flag.
  rewardArmed_ = false;
  LoadRewardedAd();
}

void AppLovinMaxSDK::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&,
                                                     const engine::AdInfo&) {
  // Taken now, so a duplicate event finds nothing to pay and a request made before the reward
  // runs cannot swap in its own callback.
  if (!std::exchange(rewardArmed_, false)) return;
  Callback reward = std::exchange(rewardClick, nullptr);
  // An empty callback starts no routine, so in that case no rewarded event is logged either.
  if (reward) StartRoutine(OnRewardedAdReceivedReward(std::move(reward)));
}

// The callback is taken by value so that it lives in the routine's own frame across the wait; a
// reference to the caller's local would dangle.
engine::Routine AppLovinMaxSDK::OnRewardedAdReceivedReward(Callback reward) {
  // Copied before the wait, since a new request within that frame could overwrite the member and
  // the event would report the wrong timing.
  const std::string timing = curRewardAdTimingType;
  co_await engine::NextFrame();
  reward();
  LogAdEvent(AppAnalyticEventName::reward_ad_rewarded, &timing);
}

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
