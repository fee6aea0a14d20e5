#pragma once
// The ad-mediation stand-in of the desktop build. Nothing is fetched: the SDK is ready kInitSeconds
// after InitializeSdk, every load completes kLoadSeconds later, and a shown interstitial or
// rewarded ad is a full-screen placeholder that closes itself after kShowSeconds and then reports
// displayed, revenue, (reward) and hidden. A created banner loads, then reloads every
// kBannerReloadSeconds; while it is shown each load also pays kBannerRevenue. Time is real time
// (Time::RealtimeSinceStartup), stepped by a frame-loop hook in the Frame phase, so every event
// arrives on the main thread inside the frame loop.
//
// What a player sees goes through an AdPlaceholderView; without one, each show and close is a log
// line ("Ads: showing interstitial placeholder ...").

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/sdk/ad_mediation.h"

namespace engine {

class AdPlaceholderView {
 public:
  virtual ~AdPlaceholderView() = default;
  // format: "INTER" or "REWARDED".
  virtual void ShowFullScreen(const std::string& format, const std::string& adUnitId) = 0;
  virtual void CloseFullScreen() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

class DesktopAdMediationSdk : public AdMediationSdk {
 public:
  static constexpr double kInitSeconds = 0.25;
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kShowSeconds = 3.0;
  static constexpr double kBannerReloadSeconds = 30.0;
  static constexpr double kFullScreenRevenue = 0.002;
  static constexpr double kBannerRevenue = 0.0001;

  // hookFrameLoop false: nothing steps it but Tick (tests).
  explicit DesktopAdMediationSdk(bool hookFrameLoop = true);
  ~DesktopAdMediationSdk() override;
  DesktopAdMediationSdk(const DesktopAdMediationSdk&) = delete;
  DesktopAdMediationSdk& operator=(const DesktopAdMediationSdk&) = delete;

  void SetPlaceholderView(std::shared_ptr<AdPlaceholderView> view) { view_ = std::move(view); }

  void SetSdkKey(std::string_view sdkKey) override;
  void InitializeSdk() override;
  void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(std::string_view, std::string_view, std::string_view) override {}
  void SetBannerBackgroundColor(std::string_view, Color) override {}
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;
  void LoadInterstitial(std::string_view adUnitId) override;
  bool IsInterstitialReady(std::string_view adUnitId) override;
  void ShowInterstitial(std::string_view adUnitId) override;
  void LoadRewardedAd(std::string_view adUnitId) override;
  bool IsRewardedAdReady(std::string_view adUnitId) override;
  void ShowRewardedAd(std::string_view adUnitId) override;

  // Runs every action due at `now` (real seconds), in due order.
  void Tick(double now);
  bool IsShowingFullScreen() const { return showing_; }

 private:
  struct Action {
    double due = 0.0;
    uint64_t order = 0;
    std::function<void()> run;
  };
  void After(double seconds, std::function<void()> run);
  void LoadBanner(const std::string& unit);
  void ShowFullScreen(const std::string& unit, bool rewarded);
  AdInfo Info(const std::string& unit, const char* format, double revenue) const;

  std::shared_ptr<AdPlaceholderView> view_;
  std::vector<Action> actions_;
  uint64_t nextOrder_ = 0;
  FrameHookId hook_ = 0;
  bool initialized_ = false;
  bool showing_ = false;
  std::map<std::string, bool, std::less<>> bannerShown_;  // created banners
  std::map<std::string, bool, std::less<>> interstitialReady_, rewardedReady_;
};

}  // namespace engine
