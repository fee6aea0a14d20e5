#pragma once
// The scripted ad-mediation SDK of the tests. Every call is recorded in order (the is-ready
// questions too). InitializeSdk, CreateBanner (its first load), the two Load calls and the two Show
// calls each take the next script queued for their kind, or succeed at once when none is queued.
// A script settles at once (afterFrames 0, inside the call) or at the afterFrames-th AdvanceFrame:
// - InitializeSdk: Succeed raises SdkInitialized; Fail and Never raise nothing.
// - CreateBanner / Load*: Succeed raises loaded (a loaded full-screen ad is then ready); Fail
//   raises loadFailed with code -1 and the script's message.
// - Show*: Succeed raises displayed, revenuePaid, (rewarded: receivedReward), hidden; Fail, or a
//   show with no ad ready, raises displayFailed. A show uses up the ready ad either way.

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/scripted_calls.h"

namespace engine {

enum class AdCallKind {
  SetSdkKey,
  InitializeSdk,
  CreateBanner,
  SetBannerExtraParameter,
  SetBannerBackgroundColor,
  ShowBanner,
  HideBanner,
  LoadInterstitial,
  IsInterstitialReady,
  ShowInterstitial,
  LoadRewardedAd,
  IsRewardedAdReady,
  ShowRewardedAd,
};

// detail: the key (SetSdkKey), "BottomCenter"/"TopCenter", "key=value", "r,g,b,a".
struct AdCall {
  AdCallKind kind = AdCallKind::InitializeSdk;
  std::string adUnitId;
  std::string detail;
  bool operator==(const AdCall&) const = default;
};

struct AdScript {
  enum class Outcome { Succeed, Fail, Never };
  Outcome outcome = Outcome::Succeed;
  int afterFrames = 0;
  std::string message = "scripted failure";

  static AdScript Succeed(int afterFrames = 0) { return {Outcome::Succeed, afterFrames, {}}; }
  static AdScript Fail(int afterFrames = 0, std::string message = "scripted failure") {
    return {Outcome::Fail, afterFrames, std::move(message)};
  }
  static AdScript Never() { return {Outcome::Never, 0, {}}; }
};

class FakeAdMediationSdk : public AdMediationSdk {
 public:
  void Script(AdCallKind kind, AdScript script);
  // The same script n times.
  void Script(AdCallKind kind, AdScript script, int times);

  void SetSdkKey(std::string_view sdkKey) override;
  void InitializeSdk() override;
  void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                               std::string_view value) override;
  void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
  void ShowBanner(std::string_view adUnitId) override;
  void HideBanner(std::string_view adUnitId) override;
  void LoadInterstitial(std::string_view adUnitId) override;
  bool IsInterstitialReady(std::string_view adUnitId) override;
  void ShowInterstitial(std::string_view adUnitId) override;
  void LoadRewardedAd(std::string_view adUnitId) override;
  bool IsRewardedAdReady(std::string_view adUnitId) override;
  void ShowRewardedAd(std::string_view adUnitId) override;

  // One frame passes; scripts that are due settle now, in the order they were made.
  void AdvanceFrame();
  // The banner's own reload: raises loaded (or loadFailed) for a created banner, at once.
  void ReloadBanner(std::string_view adUnitId, bool succeed = true);

  const std::vector<AdCall>& Calls() const { return calls_; }
  std::vector<AdCall> CallsOf(AdCallKind kind) const;
  int CountOf(AdCallKind kind) const;
  void ClearCalls() { calls_.clear(); }
  int PendingCount() const { return scripted_.PendingCount(); }

  // What every impression reports; the unit id and format are filled in per ad.
  AdInfo impression{"", "", "FakeNetwork", "", 0.0025};
  AdReward reward{"reward", 1};

 private:
  AdScript Next(AdCallKind kind);
  void Run(const AdScript& script, std::function<void()> settle);
  void Record(AdCallKind kind, std::string_view unit, std::string detail = {});
  AdInfo Info(std::string_view unit, const char* format) const;

  ScriptedCalls<AdCallKind, AdScript> scripted_;
  std::vector<AdCall> calls_;
  std::set<std::string, std::less<>> banners_;
  std::map<std::string, bool, std::less<>> interstitialReady_, rewardedReady_;
};

// Installs a fresh FakeAdMediationSdk as AdMediation() for one scope, then puts the previous back.
using ScopedFakeAdMediation = ScopedFake<FakeAdMediationSdk, AdMediationSdk, &SetAdMediation>;

}  // namespace engine
