#pragma once
// The ad-mediation SDK as the game sees it: an SDK key and a start, one bottom banner that loads
// and reloads itself, and interstitial and rewarded units that load one ad at a time and show it
// full screen. Everything is reported through the events below, always on the main thread (the
// desktop stand-in reports in a later frame; a scripted fake may report inside the call).
//
// AdMediation() is the SDK the game uses; unless one was installed, the first call opens the
// desktop stand-in (DesktopAdMediationSdk). Tests install a FakeAdMediationSdk. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/sdk/ad_event.h"

namespace engine {

// What the SDK tells about one ad: who served it, where, and what it earned (US dollars).
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "BANNER", "INTER", "REWARDED"
  std::string networkName;
  std::string placement;
  double revenue = 0.0;
  bool operator==(const AdInfo&) const = default;
};

struct AdErrorInfo {
  int code = 0;
  std::string message;
  bool operator==(const AdErrorInfo&) const = default;
};

struct AdReward {
  std::string label;
  int amount = 0;
  bool operator==(const AdReward&) const = default;
};

enum class BannerPosition { BottomCenter, TopCenter };

// Every handler gets the ad unit id first.
struct BannerAdEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdErrorInfo> loadFailed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> revenuePaid;
  AdEvent<std::string, AdInfo> expanded;
  AdEvent<std::string, AdInfo> collapsed;
};

struct InterstitialAdEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdErrorInfo> loadFailed;
  AdEvent<std::string, AdInfo> displayed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> hidden;
  AdEvent<std::string, AdErrorInfo, AdInfo> displayFailed;
  AdEvent<std::string, AdInfo> revenuePaid;
};

struct RewardedAdEvents {
  AdEvent<std::string, AdInfo> loaded;
  AdEvent<std::string, AdErrorInfo> loadFailed;
  AdEvent<std::string, AdInfo> displayed;
  AdEvent<std::string, AdInfo> clicked;
  AdEvent<std::string, AdInfo> revenuePaid;
  AdEvent<std::string, AdInfo> hidden;
  AdEvent<std::string, AdErrorInfo, AdInfo> displayFailed;
  AdEvent<std::string, AdReward, AdInfo> receivedReward;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // Raised once when the SDK is ready, after InitializeSdk.
  AdEvent<>& SdkInitialized() { return sdkInitialized_; }
  BannerAdEvents& Banner() { return banner_; }
  InterstitialAdEvents& Interstitial() { return interstitial_; }
  RewardedAdEvents& Rewarded() { return rewarded_; }

  virtual void SetSdkKey(std::string_view sdkKey) = 0;
  virtual void InitializeSdk() = 0;

  // The banner starts loading at once and reloads itself; every completed load raises loaded.
  virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                       std::string_view value) = 0;
  virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
  // Asking for a banner that was never created does nothing.
  virtual void ShowBanner(std::string_view adUnitId) = 0;
  virtual void HideBanner(std::string_view adUnitId) = 0;

  virtual void LoadInterstitial(std::string_view adUnitId) = 0;
  virtual bool IsInterstitialReady(std::string_view adUnitId) = 0;
  virtual void ShowInterstitial(std::string_view adUnitId) = 0;

  virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
  virtual bool IsRewardedAdReady(std::string_view adUnitId) = 0;
  virtual void ShowRewardedAd(std::string_view adUnitId) = 0;

 private:
  AdEvent<> sdkInitialized_;
  BannerAdEvents banner_;
  InterstitialAdEvents interstitial_;
  RewardedAdEvents rewarded_;
};

AdMediationSdk& AdMediation();
// The installed SDK, or null when none was opened yet (does not open the stand-in).
AdMediationSdk* AdMediationIfOpen();
// Installs an SDK and hands back the previous one (null if none was open yet).
std::unique_ptr<AdMediationSdk> SetAdMediation(std::unique_ptr<AdMediationSdk> sdk);

}  // namespace engine
