/*
 * Keeps a single ad wrapper alive, takes it through consent to a running mediation SDK, and
 * handles the banner and revenue reports. OnCreated claims the instance slot, OnStarted picks the
 * platform's ids, and the ADStart routine waits for consent before InitMAX starts the SDK. The
 * SDK's ready event then leads to InitAD, which sets up the three ad units. Two flags, one for a
 * visible banner and one for a load not yet counted, let the show call and the load event share
 * the counting of impressions.
 */
#include "startup/app_lovin_max_sdk.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/preference_store.h"
#include "engine/sdk/ad_attribution.h"
#include "engine/sdk/analytics_sdk.h"
#include "startup/ad_hooks.h"
#include "startup/ad_settings.h"
#include "startup/ad_task_ext.h"
#include "startup/app_analytic_handler.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
engine::Handle<AppLovinMaxSDK>& InstanceSlot() {
  static engine::Handle<AppLovinMaxSDK> handle;
  return handle;
}

bool& RunningOnIos() {
  static bool ios = false;
  return ios;
}

}  // namespace

AppLovinMaxSDK* AppLovinMaxSDK::instance() {
  return InstanceSlot().Get();
}

void AppLovinMaxSDK::SetRunningOnIos(bool ios) {
  RunningOnIos() = ios;
}

AppLovinMaxSDK::AppLovinMaxSDK() {
  const AdSettings& settings = AdSettings::Current();
  appIDAndroid = settings.appIDAndroid;
  appIDIos = settings.appIDIos;
  bannerIDAndroid = settings.bannerIDAndroid;
  bannerIDIos = settings.bannerIDIos;
  interstitialID = settings.interstitialID;
  interstitialIDIos = settings.interstitialIDIos;
  rewardedVideoAdsID = settings.rewardedVideoAdsID;
  rewardedVideoAdsIDIos = settings.rewardedVideoAdsIDIos;
}

void AppLovinMaxSDK::OnCreated() {
  AppLovinMaxSDK* live = instance();
  // A second wrapper destroys its own game object and leaves the slot alone. A wrapper that is
  // already marked destroyed does not count as live, so a new one may take its place.
  if (live != nullptr && live != this && !live->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceSlot() = HandleOf<AppLovinMaxSDK>();
  engine::DontDestroyOnLoad(GetGameObject());
}

// The working ids must be set before ADStart, because InitMAX and all later ad calls use them and
// not the per-platform settings.
void AppLovinMaxSDK::OnStarted() {
  if (RunningOnIos()) {
    sdkKey = appIDIos;
    bannerID = bannerIDIos;
    InterstitialsID = interstitialIDIos;
    VideoID = rewardedVideoAdsIDIos;
  } else {
    sdkKey = appIDAndroid;
    bannerID = bannerIDAndroid;
    InterstitialsID = interstitialID;
    VideoID = rewardedVideoAdsID;
  }
  StartRoutine(ADStart());
}

void AppLovinMaxSDK::OnDisposed() {
  sdk_ = nullptr;
  // The comparison matters for a rejected duplicate: its disposal must not empty the slot that
  // points to the live wrapper.
  if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

engine::Routine AppLovinMaxSDK::ADStart() {
  AdConsent& consent = AdHooks::Consent();
  if (!consent.HasInstance()) consent.AddConsentManager(*GetGameObject());
  engine::Task<void> flow;
  try {
    flow = consent.InitializeAndRequestAsync(false);
  } catch (const std::exception& e) {
    // A flow that fails to start has ended as far as the ads are concerned.
    engine::Log::Warning("AppLovinMaxSDK: consent flow failed to start: {0}", e.what());
  }
  // Suspends the routine until the flow has ended. The outcome is not read here; each unit asks
  // CanRequestAds() when it is set up.
  co_await TaskExt::AsIEnumerator(flow);
  InitMAX();
}

void AppLovinMaxSDK::InitMAX() {
  engine::AdMediationSdk& sdk = engine::AdMediation();
  sdk_ = &sdk;
  // Subscribed before InitializeSdk(), so the ready event is not missed even if it is raised
  // during that call. The key also has to be in place first.
  Subscribe(sdk.SdkInitialized(), &AppLovinMaxSDK::InitAD);
  sdk.SetSdkKey(sdkKey);
  sdk.InitializeSdk();
}

void AppLovinMaxSDK::InitAD() {
  InitializeBannerAds();
  // Both delays count from this moment, so the rewarded unit follows the interstitial one by half
  // a second. Consent is checked when each call runs, not when it is scheduled.
  Invoke("InitializeInterstitialAds", 0.5f, [this] { InitializeInterstitialAds(); });
  Invoke("InitializeRewardedAds", 1.0f, [this] { InitializeRewardedAds(); });
}

void AppLovinMaxSDK::InitializeBannerAds() {
  // Without consent neither the banner nor its handlers exist, so no banner event reaches this
  // class.
  if (!AdHooks::Consent().CanRequestAds()) return;
  engine::AdMediationSdk& sdk = engine::AdMediation();
  sdk.CreateBanner(bannerID, engine::BannerPosition::BottomCenter);
  sdk.SetBannerExtraParameter(bannerID, "adaptive_banner", "false");
  // White with an alpha of 0, so the area behind the banner is fully transparent.
  sdk.SetBannerBackgroundColor(bannerID, engine::Color{1.f, 1.f, 1.f, 0.f});
  auto& events = sdk.Banner();
  Subscribe(events.loaded, &AppLovinMaxSDK::OnBannerAdLoadedEvent);
  Subscribe(events.loadFailed, &AppLovinMaxSDK::OnBannerAdLoadFailedEvent);
  Subscribe(events.clicked, &AppLovinMaxSDK::OnBannerAdClickedEvent);
  Subscribe(events.revenuePaid, &AppLovinMaxSDK::OnAdRevenuePaidEvent);
  Subscribe(events.expanded, &AppLovinMaxSDK::OnBannerAdExpandedEvent);
  Subscribe(events.collapsed, &AppLovinMaxSDK::OnBannerAdCollapsedEvent);
}

void AppLovinMaxSDK::AddToCounter(const char* key) {
  engine::PreferenceStore& prefs = engine::Preferences();
  // A missing key counts as 0, so the first call stores 1.
  prefs.SetInt(key, prefs.GetInt(key, 0) + 1);
}

void AppLovinMaxSDK::ShowBannerAdmob(std::string_view, const std::any&) {
  // Counts a load that arrived while the banner was hidden. For example, one hidden load and then
  // two calls give one success and two requests, because the flag is cleared by the first call.
  // Several loads while hidden still count as one.
  if (isBannerPerLoaded) {
    AddToCounter(Analytics::AppAnalyticHandler::kMaxAdShowSuccessCountKey);
    Analytics::AppAnalyticHandler::LogEventJigsawBannerShow();
    isBannerPerLoaded = false;
  }
  isBannerShowing = true;
  AddToCounter(Analytics::AppAnalyticHandler::kMaxAdRequestCountKey);
  engine::AdMediation().ShowBanner(bannerID);
}

void AppLovinMaxSDK::HideBanner() {
  isBannerShowing = false;
  engine::AdMediation().HideBanner(bannerID);
}

void AppLovinMaxSDK::OnBannerAdLoadedEvent(const std::string&, const engine::AdInfo&) {
  // A load under a visible banner is an impression at once; otherwise the flag leaves the counting
  // to the next ShowBannerAdmob.
  if (isBannerShowing) {
    AddToCounter(Analytics::AppAnalyticHandler::kMaxAdShowSuccessCountKey);
    Analytics::AppAnalyticHandler::LogEventJigsawBannerShow();
  } else {
    isBannerPerLoaded = true;
  }
}

void AppLovinMaxSDK::OnBannerAdLoadFailedEvent(const std::string&, const engine::AdErrorInfo&) {
  AddToCounter(Analytics::AppAnalyticHandler::kMaxAdLoadFailCountKey);
}

void AppLovinMaxSDK::OnAdRevenuePaidEvent(const std::string&, const engine::AdInfo& adInfo) {
  // A broken figure would poison every revenue sum downstream.
  if (!std::isfinite(adInfo.revenue) || adInfo.revenue < 0.0) {
    engine::Log::Warning("AppLovinMaxSDK: revenue {0} of {1} is not reported", adInfo.revenue,
                         adInfo.adUnitIdentifier);
    return;
  }
  try {
    const std::vector<engine::AnalyticsParameter> parameters = {
        engine::AnalyticsParameter::Text("ad_platform", "AppLovin"),
        engine::AnalyticsParameter::Text("ad_source", adInfo.networkName),
        engine::AnalyticsParameter::Text("ad_unit_name", adInfo.adUnitIdentifier),
        engine::AnalyticsParameter::Text("ad_format", adInfo.adFormat),
        engine::AnalyticsParameter::Double("value", adInfo.revenue),
        engine::AnalyticsParameter::Text("currency", "USD"),
    };
    engine::Analytics().LogEvent("ad_impression", parameters);

    engine::AdRevenueRecord record("applovin_max_sdk");
    record.SetRevenue(adInfo.revenue, "USD");
    record.SetAdRevenueNetwork(adInfo.networkName);
    record.SetAdRevenueUnit(adInfo.adUnitIdentifier);
    record.SetAdRevenuePlacement(adInfo.placement);
    engine::Attribution().TrackAdRevenue(record);
  } catch (...) {
    // A lost revenue report must not disturb the ad that earned it.
  }
}

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
