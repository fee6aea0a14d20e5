#pragma once
// The consent stand-in of the desktop build. It follows a setting instead of asking anyone: the
// consent status the "form" ends with, whether ads may then be requested, and the US Privacy
// string it stores, like a real consent SDK, under the preference "IABUSPrivacy_String" (empty:
// the entry is left alone). Callbacks come on the main thread in a later frame, as a real form's
// would; the status is Unknown until the update has run.
//
// The setting is one of these names (OpenDefault reads the environment variable TESSELON_CONSENT):
//   "not-required" (default)  NotRequired, ads allowed
//   "obtained"                Obtained, ads allowed
//   "denied"                  Required, no ads, US Privacy "1YYN" (opted out of sale)
//   "unknown"                 Unknown, no ads
//
// Asking mode (Open with a form view and no setting): consent is Required until the player answers
// a ConsentFormView; Accept counts as "obtained" and Decline as "denied". The answer is kept under
// the preference "DesktopConsent_Answer" and the store saved, so a later start uses it without
// asking again.

#include <functional>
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

// The consent form a player answers.
class ConsentFormView {
 public:
  virtual ~ConsentFormView() = default;
  // Shows the form; the view calls `answered` once: true for Accept, false for Decline.
  virtual void Show(std::function<void(bool accepted)> answered) = 0;
};

class DesktopConsentSdk : public ConsentSdk {
 public:
  static constexpr const char* kAnswerKey = "DesktopConsent_Answer";

  explicit DesktopConsentSdk(DesktopConsentSettings settings = {});
  // The setting from TESSELON_CONSENT; an unknown value is logged and the default used.
  static std::unique_ptr<DesktopConsentSdk> OpenDefault();
  // `setting` (a name above) wins; then TESSELON_CONSENT; then an answer kept from an earlier
  // run; then, with a form, asking mode; else the default. An unknown name is logged and skipped.
  static std::unique_ptr<DesktopConsentSdk> Open(std::string_view setting,
                                                 std::shared_ptr<ConsentFormView> form);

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
    std::shared_ptr<ConsentFormView> form;  // asking mode until answered
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
