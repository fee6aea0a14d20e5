/*
 * Simulates the SDK with a list of timed actions. Calls such as loads and shows update a few flags
 * and queue closures through After; Tick, driven by the frame hook or by a test, takes out the due
 * ones and runs them, and they raise the events. Both full-screen formats share the path from
 * ShowFullScreen to CloseFullScreen, where showing_ allows one ad at a time and a show number ties
 * each delayed step to its own ad.
 */
#include "engine/sdk/ad_mediation_desktop.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

// Without the hook, After still stamps actions with the real clock, so a manual Tick must pass
// times on that same clock.
DesktopAdMediationSdk::DesktopAdMediationSdk(bool hookFrameLoop) {
  if (hookFrameLoop) {
    hook_ = FrameLoop::AddHook(FramePhase::Frame, [this] { Tick(Time::RealtimeSinceStartup()); });
  }
}

// The order matters: the hook captures this, so it goes first, and alive_ is dropped before the
// view is told to close, because the shared view may outlive the SDK and still hold the closed
// callback.
DesktopAdMediationSdk::~DesktopAdMediationSdk() {
  if (hook_ != 0) FrameLoop::RemoveHook(hook_);
  alive_.reset();
  if (showing_ && view_) view_->CloseFullScreen();
}

// Never runs the action inline: even with a delay of 0 it waits for a Tick, so callers can finish
// updating their state first.
void DesktopAdMediationSdk::After(double seconds, std::function<void()> run) {
  actions_.push_back({Time::RealtimeSinceStartup() + seconds, nextOrder_++, std::move(run)});
}

void DesktopAdMediationSdk::Tick(double now) {
  // Actions queued while running wait for a later tick, so a chain cannot spin in one frame.
  std::vector<Action> due;
  // Due actions are moved out before any runs, since a running action may call After, and its
  // push_back could invalidate an iterator into actions_.
  for (auto it = actions_.begin(); it != actions_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = actions_.erase(it);
    } else {
      ++it;
    }
  }
  // A late tick replays actions in time order: at 2.0, one due at 1.0 runs before one due at 1.5.
  // Equal times fall back to queue order, which std::sort alone would not keep.
  std::sort(due.begin(), due.end(), [](const Action& a, const Action& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (Action& action : due)
    action.run();
}

AdInfo DesktopAdMediationSdk::Info(const std::string& unit, const char* format,
                                   double revenue) const {
  return AdInfo{unit, format, "DesktopPlaceholder", "", revenue};
}

void DesktopAdMediationSdk::SetSdkKey(std::string_view) {}

void DesktopAdMediationSdk::InitializeSdk() {
  if (initialized_) return;
  initialized_ = true;
  After(kInitSeconds, [this] { SdkInitialized().Raise(); });
}

void DesktopAdMediationSdk::CreateBanner(std::string_view adUnitId, BannerPosition) {
  const std::string unit(adUnitId);
  // A second create must not start a second reload chain for the same unit.
  if (bannerShown_.count(unit) != 0) return;
  bannerShown_[unit] = false;
  After(kLoadSeconds, [this, unit] { LoadBanner(unit); });
}

// Each run queues the next, and hiding the banner does not stop the chain: created at 10 s, it
// loads at about 11, 41 and 71 s. The shown flag is read before loaded is raised, so a handler
// that shows the banner there earns from the next load on.
void DesktopAdMediationSdk::LoadBanner(const std::string& unit) {
  const bool shown = bannerShown_[unit];
  const AdInfo info = Info(unit, "BANNER", kBannerRevenue);
  Banner().loaded.Raise(unit, info);
  if (shown) Banner().revenuePaid.Raise(unit, info);
  After(kBannerReloadSeconds, [this, unit] { LoadBanner(unit); });
}

void DesktopAdMediationSdk::ShowBanner(std::string_view adUnitId) {
  auto it = bannerShown_.find(adUnitId);
  if (it == bannerShown_.end()) return;
  it->second = true;
  if (view_) view_->SetBannerVisible(true);
}

void DesktopAdMediationSdk::HideBanner(std::string_view adUnitId) {
  auto it = bannerShown_.find(adUnitId);
  if (it == bannerShown_.end()) return;
  it->second = false;
  if (view_) view_->SetBannerVisible(false);
}

void DesktopAdMediationSdk::LoadInterstitial(std::string_view adUnitId) {
  After(kLoadSeconds, [this, unit = std::string(adUnitId)] {
    // Set before the event, so a loaded handler can show the ad right away.
    interstitialReady_[unit] = true;
    Interstitial().loaded.Raise(unit, Info(unit, "INTER", 0.0));
  });
}

bool DesktopAdMediationSdk::IsInterstitialReady(std::string_view adUnitId) {
  auto it = interstitialReady_.find(adUnitId);
  return it != interstitialReady_.end() && it->second;
}

void DesktopAdMediationSdk::ShowInterstitial(std::string_view adUnitId) {
  ShowFullScreen(std::string(adUnitId), false);
}

void DesktopAdMediationSdk::LoadRewardedAd(std::string_view adUnitId) {
  After(kLoadSeconds, [this, unit = std::string(adUnitId)] {
    rewardedReady_[unit] = true;
    Rewarded().loaded.Raise(unit, Info(unit, "REWARDED", 0.0));
  });
}

bool DesktopAdMediationSdk::IsRewardedAdReady(std::string_view adUnitId) {
  auto it = rewardedReady_.find(adUnitId);
  return it != rewardedReady_.end() && it->second;
}

void DesktopAdMediationSdk::ShowRewardedAd(std::string_view adUnitId) {
  ShowFullScreen(std::string(adUnitId), true);
}

void DesktopAdMediationSdk::ShowFullScreen(const std::string& unit, bool rewarded) {
  auto& ready = rewarded ? rewardedReady_ : interstitialReady_;
  const char* format = rewarded ? "REWARDED" : "INTER";
  const AdInfo info = Info(unit, format, kFullScreenRevenue);
  if (showing_ || !ready[unit]) {
    // Reported later, like a real SDK, so the caller never sees its own call re-entered.
    After(0.0, [this, unit, rewarded, info] {
      const AdErrorInfo error{-1, showing_ ? "another ad is showing" : "no ad ready"};
      if (rewarded) {
        Rewarded().displayFailed.Raise(unit, error, info);
      } else {
        Interstitial().displayFailed.Raise(unit, error, info);
      }
    });
    return;
  }
  // Both flags change during the call, not in the queued action, so a second show made before the
  // next tick is already refused. The ad is used up here and the unit needs another load.
  ready[unit] = false;
  showing_ = true;
  const uint64_t show = ++show_;
  After(0.0, [this, unit, rewarded, info] {
    if (rewarded) {
      Rewarded().displayed.Raise(unit, info);
      Rewarded().revenuePaid.Raise(unit, info);
    } else {
      Interstitial().displayed.Raise(unit, info);
      Interstitial().revenuePaid.Raise(unit, info);
    }
  });
  if (rewarded) {
    After(kRewardSeconds, [this, show, unit, info] {
      // Example: show 1 closes after 2 s and show 2 starts at 3 s; at 5 s the reward action of
      // show 1 finds show_ at 2 and pays nothing.
      if (!showing_ || show != show_) return;  // closed before the end: no reward
      Rewarded().receivedReward.Raise(unit, AdReward{"reward", 1}, info);
    });
  }
  // Queued after the reward: a placeholder that closes itself at the same moment pays first.
  if (view_) {
    std::weak_ptr<bool> alive = alive_;
    view_->ShowFullScreen(FullScreenPlaceholder{format, unit, rewarded ? kRewardSeconds : 0.0},
                          [this, alive, show, unit, rewarded, info] {
                            if (alive.expired()) return;
                            // Queued rather than run in the view's callback: even if the view
                            // closes the ad inside its ShowFullScreen, displayed was queued
                            // earlier and is still raised before hidden.
                            After(0.0, [this, show, unit, rewarded, info] {
                              CloseFullScreen(show, unit, rewarded, info);
                            });
                          });
  } else {
    Log::Info("Ads: showing {0} placeholder {1}", rewarded ? "rewarded" : "interstitial", unit);
    After(kShowSeconds, [this, show, unit, rewarded, info] {
      Log::Info("Ads: closed {0} placeholder {1}", rewarded ? "rewarded" : "interstitial", unit);
      CloseFullScreen(show, unit, rewarded, info);
    });
  }
}

void DesktopAdMediationSdk::CloseFullScreen(uint64_t show, const std::string& unit, bool rewarded,
                                            const AdInfo& info) {
  // A repeated or late close stops here, so hidden is raised at most once per show. showing_ is
  // cleared before the event so that a hidden handler can show another ready ad.
  if (!showing_ || show != show_) return;
  showing_ = false;
  if (rewarded) {
    Rewarded().hidden.Raise(unit, info);
  } else {
    Interstitial().hidden.Raise(unit, info);
  }
}

}  // namespace engine
