#pragma once
// The SDK key and the ad unit ids, per platform. They are settings of the build, not code: a
// fresh AppLovinMaxSDK copies Current(), which the app sets before the start-up scene is built
// (for example from FromJson of its configuration). The defaults name the desktop stand-in's
// placeholder units.

#include <string>

#include "engine/io/json_helpers.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

struct AdSettings {
  std::string appIDAndroid = "desktop-sdk-key";
  std::string appIDIos = "desktop-sdk-key";
  std::string bannerIDAndroid = "desktop-banner";
  std::string bannerIDIos = "desktop-banner";
  std::string interstitialID = "desktop-interstitial";
  std::string interstitialIDIos = "desktop-interstitial";
  std::string rewardedVideoAdsID = "desktop-rewarded";
  std::string rewardedVideoAdsIDIos = "desktop-rewarded";

  static const AdSettings& Current();
  static void SetCurrent(AdSettings settings);
  // The members named like the fields above, each a string; others are ignored and a missing one
  // keeps its default. False (nothing changed in *out) when a named member is not a string.
  static bool FromJson(const engine::OrderedJson& json, AdSettings* out);
};

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
