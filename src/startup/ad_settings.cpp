/*
 * Holds one process-wide AdSettings that is read by reference and replaced as a whole. Parsing
 * JSON only builds a value; it takes effect once passed to SetCurrent().
 */
#include "startup/ad_settings.h"

#include <utility>

namespace Veltrane::TesselonEngine::SDK::AppLovin {

namespace {

AdSettings& Slot() {
  static AdSettings settings;
  return settings;
}

}  // namespace

const AdSettings& AdSettings::Current() {
  return Slot();
}

void AdSettings::SetCurrent(AdSettings settings) {
  Slot() = std::move(settings);
}

bool AdSettings::FromJson(const engine::OrderedJson& json, AdSettings* out) {
  if (!json.is_object() || out == nullptr) return false;
  // Starts from the defaults, not from what *out holds, so a missing member goes back to its
  // default. Filling a local copy keeps *out unchanged when a later member turns out not to be a
  // string.
  AdSettings read;
  const std::pair<const char*, std::string*> fields[] = {
      {"appIDAndroid", &read.appIDAndroid},
      {"appIDIos", &read.appIDIos},
      {"bannerIDAndroid", &read.bannerIDAndroid},
      {"bannerIDIos", &read.bannerIDIos},
      {"interstitialID", &read.interstitialID},
      {"interstitialIDIos", &read.interstitialIDIos},
      {"rewardedVideoAdsID", &read.rewardedVideoAdsID},
      {"rewardedVideoAdsIDIos", &read.rewardedVideoAdsIDIos},
  };
  for (const auto& [name, field] : fields) {
    auto it = json.find(name);
    if (it == json.end()) continue;
    if (!it->is_string()) return false;
    *field = it->get<std::string>();
  }
  *out = std::move(read);
  return true;
}

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
