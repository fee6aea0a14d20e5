/*
 * Plays the SDK from scripts so that tests decide each outcome and its timing. Calls with an
 * outcome share one shape: Record logs the call, Next picks the script, and Run hands a closure
 * that raises the events to scripted_, which settles it inside the call or in a later
 * AdvanceFrame. The ready maps link loads to shows: a successful load sets the unit's flag when it
 * settles, and a show clears it. The remaining SDK calls are only logged, with the ready questions
 * also reading those maps.
 */
#include "engine/sdk/ad_mediation_fake.h"

#include <algorithm>

#include "engine/core/format.h"

namespace engine {

void FakeAdMediationSdk::Script(AdCallKind kind, AdScript script) {
  scripted_.Queue(kind, std::move(script));
}

// Each pass queues its own copy; a count of zero or less queues nothing.
void FakeAdMediationSdk::Script(AdCallKind kind, AdScript script, int times) {
  for (int i = 0; i < times; ++i)
    Script(kind, script);
}

AdScript FakeAdMediationSdk::Next(AdCallKind kind) {
  return scripted_.Next(kind, AdScript::Succeed());
}

// For Never the closure is dropped, so no event follows and no flag it would have set changes.
void FakeAdMediationSdk::Run(const AdScript& script, std::function<void()> settle) {
  if (script.outcome == AdScript::Outcome::Never) return;
  scripted_.Deliver(script.afterFrames, std::move(settle));
}

// Callers record before they settle anything, so calls made by a handler running inside them
// appear later in the log.
void FakeAdMediationSdk::Record(AdCallKind kind, std::string_view unit, std::string detail) {
  calls_.push_back({kind, std::string(unit), std::move(detail)});
}

// Reads impression when the event is raised, not when the call was made, so a test can still
// change it while a script is pending. The unit and format set there are overwritten.
AdInfo FakeAdMediationSdk::Info(std::string_view unit, const char* format) const {
  AdInfo info = impression;
  info.adUnitIdentifier = std::string(unit);
  info.adFormat = format;
  return info;
}

void FakeAdMediationSdk::SetSdkKey(std::string_view sdkKey) {
  Record(AdCallKind::SetSdkKey, {}, std::string(sdkKey));
}

void FakeAdMediationSdk::InitializeSdk() {
  Record(AdCallKind::InitializeSdk, {});
  const AdScript script = Next(AdCallKind::InitializeSdk);
  // A failing script is still taken from the queue, so the next call gets the one after it.
  if (script.outcome != AdScript::Outcome::Succeed) return;
  Run(script, [this] { SdkInitialized().Raise(); });
}

void FakeAdMediationSdk::CreateBanner(std::string_view adUnitId, BannerPosition position) {
  Record(AdCallKind::CreateBanner, adUnitId,
         position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter");
  // Done before the outcome is known: a banner whose first load fails or never settles still
  // counts as created, and ReloadBanner works for it.
  banners_.insert(std::string(adUnitId));
  const AdScript script = Next(AdCallKind::CreateBanner);
  // The closure owns copies of the unit and message because it may run frames later, when the
  // caller's string_view and the local script are gone.
  Run(script, [this, unit = std::string(adUnitId),
               ok = script.outcome == AdScript::Outcome::Succeed, message = script.message] {
    if (ok) {
      Banner().loaded.Raise(unit, Info(unit, "BANNER"));
    } else {
      Banner().loadFailed.Raise(unit, AdErrorInfo{-1, message});
    }
  });
}

// Bypasses both the call log and the script queue, so it neither shows up in Calls nor uses up a
// script meant for CreateBanner.
void FakeAdMediationSdk::ReloadBanner(std::string_view adUnitId, bool succeed) {
  const std::string unit(adUnitId);
  if (banners_.count(unit) == 0) return;
  if (succeed) {
    Banner().loaded.Raise(unit, Info(unit, "BANNER"));
  } else {
    Banner().loadFailed.Raise(unit, AdErrorInfo{-1, "scripted failure"});
  }
}

void FakeAdMediationSdk::SetBannerExtraParameter(std::string_view adUnitId, std::string_view key,
                                                 std::string_view value) {
  Record(AdCallKind::SetBannerExtraParameter, adUnitId, Format("{0}={1}", key, value));
}

void FakeAdMediationSdk::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
  Record(AdCallKind::SetBannerBackgroundColor, adUnitId,
         Format("{0},{1},{2},{3}", color.r, color.g, color.b, color.a));
}

void FakeAdMediationSdk::ShowBanner(std::string_view adUnitId) {
  Record(AdCallKind::ShowBanner, adUnitId);
}

void FakeAdMediationSdk::HideBanner(std::string_view adUnitId) {
  Record(AdCallKind::HideBanner, adUnitId);
}

void FakeAdMediationSdk::LoadInterstitial(std::string_view adUnitId) {
  Record(AdCallKind::LoadInterstitial, adUnitId);
  const AdScript script = Next(AdCallKind::LoadInterstitial);
  Run(script, [this, unit = std::string(adUnitId),
               ok = script.outcome == AdScript::Outcome::Succeed, message = script.message] {
    if (ok) {
      // The flag is set before loaded is raised, so a handler can show at once. A failed load
      // leaves the flag alone, and an ad that was ready earlier stays ready.
      interstitialReady_[unit] = true;
      Interstitial().loaded.Raise(unit, Info(unit, "INTER"));
    } else {
      Interstitial().loadFailed.Raise(unit, AdErrorInfo{-1, message});
    }
  });
}

bool FakeAdMediationSdk::IsInterstitialReady(std::string_view adUnitId) {
  Record(AdCallKind::IsInterstitialReady, adUnitId);
  auto it = interstitialReady_.find(adUnitId);
  return it != interstitialReady_.end() && it->second;
}

void FakeAdMediationSdk::ShowInterstitial(std::string_view adUnitId) {
  Record(AdCallKind::ShowInterstitial, adUnitId);
  const std::string unit(adUnitId);
  // Readiness is settled at the time of the call. With a show delayed by 2 frames and no ad ready,
  // a load that completes after 1 frame does not rescue it; the display still fails, and the new
  // ad stays ready.
  const bool ready = interstitialReady_[unit];
  interstitialReady_[unit] = false;
  const AdScript script = Next(AdCallKind::ShowInterstitial);
  const bool ok = ready && script.outcome == AdScript::Outcome::Succeed;
  // With no ad ready, the script is replaced by a failure that keeps its delay. Even a Never
  // script then reports displayFailed, at once, since its afterFrames is 0.
  Run(ready ? script : AdScript::Fail(script.afterFrames, "no ad ready"), [this, unit, ok] {
    const AdInfo info = Info(unit, "INTER");
    if (!ok) {
      Interstitial().displayFailed.Raise(unit, AdErrorInfo{-1, "scripted failure"}, info);
      return;
    }
    Interstitial().displayed.Raise(unit, info);
    Interstitial().revenuePaid.Raise(unit, info);
    // Raised last, so the whole impression is reported before a handler reacts to the close, for
    // example by loading the next ad.
    Interstitial().hidden.Raise(unit, info);
  });
}

void FakeAdMediationSdk::LoadRewardedAd(std::string_view adUnitId) {
  Record(AdCallKind::LoadRewardedAd, adUnitId);
  const AdScript script = Next(AdCallKind::LoadRewardedAd);
  Run(script, [this, unit = std::string(adUnitId),
               ok = script.outcome == AdScript::Outcome::Succeed, message = script.message] {
    if (ok) {
      rewardedReady_[unit] = true;
      Rewarded().loaded.Raise(unit, Info(unit, "REWARDED"));
    } else {
      Rewarded().loadFailed.Raise(unit, AdErrorInfo{-1, message});
    }
  });
}

bool FakeAdMediationSdk::IsRewardedAdReady(std::string_view adUnitId) {
  Record(AdCallKind::IsRewardedAdReady, adUnitId);
  auto it = rewardedReady_.find(adUnitId);
  return it != rewardedReady_.end() && it->second;
}

// Works as ShowInterstitial does, but on the rewarded flags and with its own script kind, so the
// two formats never use up each other's ads or scripts.
void FakeAdMediationSdk::ShowRewardedAd(std::string_view adUnitId) {
  Record(AdCallKind::ShowRewardedAd, adUnitId);
  const std::string unit(adUnitId);
  const bool ready = rewardedReady_[unit];
  rewardedReady_[unit] = false;
  const AdScript script = Next(AdCallKind::ShowRewardedAd);
  const bool ok = ready && script.outcome == AdScript::Outcome::Succeed;
  Run(ready ? script : AdScript::Fail(script.afterFrames, "no ad ready"), [this, unit, ok] {
    const AdInfo info = Info(unit, "REWARDED");
    if (!ok) {
      Rewarded().displayFailed.Raise(unit, AdErrorInfo{-1, "scripted failure"}, info);
      return;
    }
    Rewarded().displayed.Raise(unit, info);
    Rewarded().revenuePaid.Raise(unit, info);
    // Comes before hidden, so a game that decides on closing whether the reward was earned already
    // knows. The reward field is read now, not when the show was called.
    Rewarded().receivedReward.Raise(unit, reward, info);
    Rewarded().hidden.Raise(unit, info);
  });
}

void FakeAdMediationSdk::AdvanceFrame() {
  // Settling may queue more (a reload after a close); those wait for a later frame.
  scripted_.AdvanceFrame();
}

// Returns copies, in call order, which stay valid after ClearCalls.
std::vector<AdCall> FakeAdMediationSdk::CallsOf(AdCallKind kind) const {
  std::vector<AdCall> out;
  for (const AdCall& call : calls_)
    if (call.kind == kind) out.push_back(call);
  return out;
}

int FakeAdMediationSdk::CountOf(AdCallKind kind) const {
  return static_cast<int>(CallsOf(kind).size());
}

}  // namespace engine
