#pragma once
// What the star popups call outside the popup layer: the rewarded ad, the ad-entry analytics event
// and sounds. Each is a replaceable function; an empty one restores the default, which goes to the
// ad wrapper (nothing when it does not exist: no ad, no reward), the analytics handler (a failure
// is logged and dropped) and the audio service. Main thread only.

#include <functional>
#include <string_view>

#include "game/game_hooks.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class RewardPopupHooks {
 public:
  using TimingType = Veltrane::TesselonEngine::Gameplay::Hooks::TimingType;
  using Callback = std::function<void()>;
  using ShowRewardedAdFn =
      std::function<void(std::string_view eventName, Callback onRewarded, TimingType timing)>;
  using LogAdEntryFn = std::function<void(std::string_view eventName, TimingType triggerTiming)>;
  using PlaySfxFn = std::function<void(std::string_view id, float volume)>;

  static void SetShowRewardedAd(ShowRewardedAdFn fn);
  static void SetLogAdEntry(LogAdEntryFn fn);
  static void SetPlaySfx(PlaySfxFn fn);
  static void Reset();

  // onRewarded runs only when the ad rewards.
  static void ShowRewardedAd(std::string_view eventName, Callback onRewarded, TimingType timing);
  static void LogAdEntry(std::string_view eventName, TimingType triggerTiming);
  static void PlaySfx(std::string_view id, float volume);
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
