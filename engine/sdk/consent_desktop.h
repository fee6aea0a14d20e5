#pragma once
// The consent stand-in of the desktop build. It follows a setting instead of asking anyone: the
// consent status the "form" ends with, whether ads may then be requested, and the US Privacy
// string it stores, like a real consent SDK, under the preference "IABUSPrivacy_String" (empty:
// the entry is left alone). Callbacks come on the main thread in a later frame, as a real form's
// would; the status is Unknown until the update has run.
//
// The setting is read from the environment variable TESSELON_CONSENT by OpenDefault:
//   "not-required" (default)  NotRequired, ads allowed
//   "obtained"                Obtained, ads allowed
//   "denied"                  Required, no ads, US Privacy "1YYN" (opted out of sale)
//   "unknown"                 Unknown, no ads

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/consent.h"

namespace engine {

struct DesktopConsentSettings {
  static constexpr const char* kEnvironmentVariable = "TESSELON_CONSENT";
  static constexpr const char* kUsPrivacyKey = "IABUSPrivacy_String";

  ConsentStatus status = ConsentStatus::NotRequired;
  bool canRequestAds = true;
  std::string usPrivacy;

  // One of the names above; nothing for any other text.
  static std::optional<DesktopConsentSettings> FromName(std::string_view name);
};

class DesktopConsentSdk : public ConsentSdk {
 public:
  explicit DesktopConsentSdk(DesktopConsentSettings settings = {});
  // The setting from TESSELON_CONSENT; an unknown value is logged and the default used.
  static std::unique_ptr<DesktopConsentSdk> OpenDefault();

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                ConsentCallback callback) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback callback) override;
  bool CanRequestAds() const override;
  ConsentStatus GetConsentStatus() const override;

 private:
  // Shared with the queued callbacks, which find it gone when the SDK was replaced first.
  struct State {
    DesktopConsentSettings settings;
    bool updated = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
