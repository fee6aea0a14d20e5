#pragma once
// AppLovinMaxSDK: the one wrapper around the ad-mediation SDK (engine::AdMediation()). The
// start-up scene holds it and it survives the change of scene; screens reach it through
// instance(). Start-up: the consent flow to its end (whatever the outcome), then the SDK; when the
// SDK is ready the banner is created at once, the interstitial unit 0.5 s and the rewarded unit
// 1 s later, each only when consent allows ad requests (otherwise never in this run).
//
// Banner: ShowBannerAdmob/HideBanner follow the game screen; the preference counters
// "max_ad_request_count", "max_ad_show_success_count" and "max_ad_load_fail_count" only grow
// (never flushed here). A load while hidden is counted once, at the next ShowBannerAdmob.
//
// Interstitial: a 120 s cool-down that starts full, and on a first run a newbie protection until
// 180 s of play or four opened puzzles; a callback passed with a request that passes the gate runs
// once that interstitial is over (closed, failed to show, or none was ready). Rewarded: no gate;
// the reward callback is taken at the SDK's reward event and runs one frame later, once: a
// duplicate reward event pays nothing (nor a request made since, whose ad was never shown), and an
// interstitial request in between cannot drop it.
// Failed loads are retried after 2, 4, 8, 16, 32, then 64 s of real time. Every paid impression is
// reported as "ad_impression" (not gated by analytics readiness) and as an attribution record. Ad
// analytics events that fail are logged and dropped, so a failing analytics SDK never stops a
// reload. Main thread only; the SDK must deliver its events on the main thread.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/sdk/ad_mediation.h"
#include "startup/analytics_records.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

class AppLovinMaxSDK : public engine::Component {
 public:
  using TimingType = Analytics::JigsawADLogData::TimingType;
  using Callback = std::function<void()>;

  static constexpr int AdCDOfficeTime = 120;

  // The one live wrapper, or null.
  static AppLovinMaxSDK* instance();
  // Tests: which platform's settings OnStarted takes (false: Android, the default here).
  static void SetRunningOnIos(bool ios);

  AppLovinMaxSDK();

  // Settings (copied from AdSettings::Current() at construction).
  std::string appIDAndroid, appIDIos, bannerIDAndroid, bannerIDIos, interstitialID,
      interstitialIDIos, rewardedVideoAdsID, rewardedVideoAdsIDIos;

  // Working ids chosen at OnStarted.
  std::string sdkKey, bannerID, InterstitialsID, VideoID;

  bool isBannerShowing = false;
  bool isBannerPerLoaded = false;

  float curAdDCTime = 120.f;
  float newbieCDTime = 180.f;
  float curNewbieCDTime = 0.f;
  int OpenPuzzleTimes = 0;
  std::string curInterstitialADTimingType;
  std::string curRewardAdTimingType;
  // What the last rewarded request pays; cleared when its reward is taken.
  Callback rewardClick;
  // What the last interstitial request that passed the gate runs when that ad is over.
  Callback interstitialClick;
  Callback rewardReadyAction;
  int retryAttemptInterstitial = 0;
  int retryAttemptRewarded = 0;
  engine::RoutineId interstitialRetryCo;
  engine::RoutineId rewardedRetryCo;

  void InitMAX();
  void InitAD();
  void InitializeBannerAds();
  void CheckFirebase() {}

  void ShowBannerAdmob(std::string_view eventName = {}, const std::any& data = {});
  void HideBanner();

  void ShowInterstitialAdmob(std::string_view eventName, Callback data, TimingType timingType,
                             bool needNewbieProtection);
  void ShowInterstitialAdmobTime(std::string_view eventName, Callback data);
  bool CheckAdShow(bool needNewbieProtection);
  void AddOpenPuzzleTimes();
  void ShowRewardedAd(std::string_view eventName, Callback data, TimingType timingType);
  bool IsRewardedAdReady();
  void SetRewardReadyAction(Callback action);

  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  void RetryLoadInterstitial(float delay);
  void RetryLoadRewarded(float delay);
  // 2 to the power min(6, failures) seconds.
  static float RetryDelay(int failures);

  // Banner events.
  void OnBannerAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
  void OnBannerAdClickedEvent(const std::string&, const engine::AdInfo&) {}
  void OnBannerAdExpandedEvent(const std::string&, const engine::AdInfo&) {}
  void OnBannerAdCollapsedEvent(const std::string&, const engine::AdInfo&) {}
  void OnBannerAdRevenuePaidEvent(const std::string&, const engine::AdInfo&) {}
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& adInfo) {
    OnAdRevenuePaidEvent(adUnitId, adInfo);
  }

  // Interstitial events.
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
  void OnInterstitialDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const engine::AdErrorInfo& error,
                                            const engine::AdInfo& adInfo);

  // Rewarded events.
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
  void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const engine::AdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                        const engine::AdErrorInfo& error,
                                        const engine::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward,
                                       const engine::AdInfo& adInfo);

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnDisposed() override;

 private:
  engine::Routine ADStart();
  engine::Routine RetryRoutine(float delay, bool interstitial);
  engine::Routine OnRewardedAdReceivedReward(Callback reward);
  void FinishInterstitial();

  // One ad analytics event with a fresh record; a failure is logged, never thrown.
  static void LogAdEvent(std::string_view name, const std::string* triggerTiming,
                         const char* loadStatus = nullptr);
  static void AddToCounter(const char* key);

  // Subscribes a member handler for as long as this component lives.
  template <class Event, class Method>
  void Subscribe(Event& event, Method method) {
    Subscriptions() +=
        event.Connect([this, method](const auto&... args) { (this->*method)(args...); });
  }

  // A rewarded ad was shown and has not paid yet: only then does a reward event pay.
  bool rewardArmed_ = false;
  engine::AdMediationSdk* sdk_ = nullptr;  // the SDK subscribed to (owned by its global slot)
};

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
