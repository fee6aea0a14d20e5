#pragma once
// The ad-mediation stand-in of the desktop build. Nothing is fetched: the SDK is ready kInitSeconds
// after InitializeSdk, every load completes kLoadSeconds later, and a shown interstitial or
// rewarded ad is a full-screen placeholder: displayed and its revenue are reported at once, a
// rewarded ad earns its reward kRewardSeconds after it appeared, and hidden is reported when it
// closes. A created banner loads, then reloads every kBannerReloadSeconds; while it is shown each
// load also pays kBannerRevenue. Time is real time (Time::RealtimeSinceStartup), stepped by a
// frame-loop hook in the Frame phase, so every event arrives on the main thread inside the frame
// loop.
//
// What a player sees goes through an AdPlaceholderView, and the placeholder then closes when the
// player closes it (a rewarded ad closed before its countdown ends pays nothing). Without a view
// each show and close is a log line ("Ads: showing interstitial placeholder ...") and the
// placeholder closes itself after kShowSeconds.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/sdk/ad_mediation.h"

namespace engine {

struct FullScreenPlaceholder {
  std::string format;  // "INTER" or "REWARDED"
  std::string adUnitId;
  double rewardSeconds = 0.0;  // rewarded: the countdown to the reward
};

class AdPlaceholderView {
 public:
  virtual ~AdPlaceholderView() = default;
  // Shows the placeholder; the view calls `closed` once, when the player closes it.
  virtual void ShowFullScreen(const FullScreenPlaceholder& ad, std::function<void()> closed) = 0;
  // The SDK took the placeholder away itself (it is going away); `closed` is not called.
  virtual void CloseFullScreen() = 0;
  virtual void SetBannerVisible(bool visible) = 0;
};

class DesktopAdMediationSdk : public AdMediationSdk {
 public:
  static constexpr double kInitSeconds = 0.25;
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kRewardSeconds = 5.0;
  static constexpr double kShowSeconds = 5.0;  // without a view
  static constexpr double kBannerReloadSeconds = 30.0;
  static constexpr double kFullScreenRevenue = 0.002;
  static constexpr double kBannerRevenue = 0.0001;

  // hookFrameLoop false: nothing steps it but Tick (tests).
  explicit DesktopAdMediationSdk(bool hookFrameLoop = true);
  ~DesktopAdMediationSdk() override;
  DesktopAdMediationSdk(const DesktopAdMediationSdk&) = delete;
  DesktopAdMediationSdk& operator=(const DesktopAdMediationSdk&) = delete;

  void SetPlaceholderView(std::shared_ptr<AdPlaceholderView> view) { view_ = std::move(view); }
  AdPlaceholderView* PlaceholderView() const { return view_.get(); }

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
  void CloseFullScreen(uint64_t show, const std::string& unit, bool rewarded, const AdInfo& info);
  AdInfo Info(const std::string& unit, const char* format, double revenue) const;

  std::shared_ptr<AdPlaceholderView> view_;
  std::vector<Action> actions_;
  uint64_t nextOrder_ = 0;
  FrameHookId hook_ = 0;
  bool initialized_ = false;
  bool showing_ = false;
  uint64_t show_ = 0;  // counts shows, so a late close of an earlier one is ignored
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::map<std::string, bool, std::less<>> bannerShown_;  // created banners
  std::map<std::string, bool, std::less<>> interstitialReady_, rewardedReady_;
};

}  // namespace engine
