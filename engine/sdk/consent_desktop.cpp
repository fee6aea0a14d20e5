/*
 * Answers consent requests from settings chosen when the SDK is opened, or from a form the player
 * answers. Both request methods post their work to the main-thread dispatcher and hold the shared
 * State only weakly, so work still queued when the SDK is destroyed ends without calling back.
 * RequestConsentInfoUpdate must have run before the two getters report the settings;
 * LoadAndShowConsentFormIfRequired either shows the form and replaces the settings with the
 * answer, or just reports completion.
 */
#include "engine/sdk/consent_desktop.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/preference_store.h"

namespace engine {

std::optional<DesktopConsentSettings> DesktopConsentSettings::FromName(std::string_view name) {
  if (name == "not-required") return DesktopConsentSettings{ConsentStatus::NotRequired, true, {}};
  if (name == "obtained") return DesktopConsentSettings{ConsentStatus::Obtained, true, {}};
  if (name == "denied") return DesktopConsentSettings{ConsentStatus::Required, false, "1YYN"};
  if (name == "unknown") return DesktopConsentSettings{ConsentStatus::Unknown, false, {}};
  return std::nullopt;
}

DesktopConsentSdk::DesktopConsentSdk(DesktopConsentSettings settings)
    : state_(std::make_shared<State>(State{std::move(settings), false, nullptr})) {}

std::unique_ptr<DesktopConsentSdk> DesktopConsentSdk::Open(std::string_view setting,
                                                           std::shared_ptr<ConsentFormView> form) {
  // An empty name means this source has nothing to say and passes silently to the next; a misspelt
  // one is logged and passes on too, so a typo does not stop the search.
  auto named = [](std::string_view name,
                  const char* from) -> std::optional<DesktopConsentSettings> {
    if (name.empty()) return std::nullopt;
    auto settings = DesktopConsentSettings::FromName(name);
    if (!settings) Log::Warning("Unknown consent setting \"{0}\" from {1}; ignored", name, from);
    return settings;
  };
  if (auto settings = named(setting, "the command line")) {
    return std::make_unique<DesktopConsentSdk>(std::move(*settings));
  }
  const char* env = std::getenv(DesktopConsentSettings::kEnvironmentVariable);
  if (auto settings =
          named(env != nullptr ? env : "", DesktopConsentSettings::kEnvironmentVariable)) {
    return std::make_unique<DesktopConsentSdk>(std::move(*settings));
  }
  if (auto settings = named(Preferences().GetString(kAnswerKey, ""), kAnswerKey)) {
    return std::make_unique<DesktopConsentSdk>(std::move(*settings));
  }
  auto sdk = std::make_unique<DesktopConsentSdk>();
  // A form given alongside a usable setting or saved answer is dropped unshown, because those
  // paths have returned already.
  if (form) {
    sdk->state_->settings = DesktopConsentSettings{ConsentStatus::Required, false, {}};
    sdk->state_->form = std::move(form);
  }
  return sdk;
}

std::unique_ptr<DesktopConsentSdk> DesktopConsentSdk::OpenDefault() {
  // Starts at NotRequired with ads allowed, which stays in force for an unset or unknown value.
  // Unlike Open, this does not consult a saved answer.
  DesktopConsentSettings settings;
  if (const char* value = std::getenv(DesktopConsentSettings::kEnvironmentVariable)) {
    if (auto named = DesktopConsentSettings::FromName(value)) {
      settings = *named;
    } else {
      Log::Warning("Unknown {0} value \"{1}\"; consent is not required",
                   DesktopConsentSettings::kEnvironmentVariable, value);
    }
  }
  return std::make_unique<DesktopConsentSdk>(std::move(settings));
}

void DesktopConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& /*parameters*/,
                                                 ConsentCallback callback) {
  std::weak_ptr<State> weak = state_;
  MainThreadDispatcher::Main().Post([weak, callback = std::move(callback)] {
    auto state = weak.lock();
    if (!state) return;
    state->updated = true;
    if (!state->settings.usPrivacy.empty()) {
      Preferences().SetString(DesktopConsentSettings::kUsPrivacyKey, state->settings.usPrivacy);
    }
    if (callback) callback(std::nullopt);
  });
}

void DesktopConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
  std::weak_ptr<State> weak = state_;
  MainThreadDispatcher::Main().Post([weak, callback = std::move(callback)] {
    auto state = weak.lock();
    if (!state) return;
    if (state->form) {
      // Moving the form out of the state makes it show at most once; the answer handler's capture
      // then holds it instead.
      std::shared_ptr<ConsentFormView> form = std::move(state->form);
      // The callback keeps the form alive until it has been answered.
      form->Show([weak, callback, form](bool accepted) {
        // The player may answer after the SDK was replaced; the answer is then neither stored nor
        // reported.
        auto state = weak.lock();
        if (!state) return;
        const char* answer = accepted ? "obtained" : "denied";
        // The dereference relies on FromName knowing both answer names; it would return nullopt
        // for a renamed one.
        state->settings = *DesktopConsentSettings::FromName(answer);
        Preferences().SetString(kAnswerKey, answer);
        if (!state->settings.usPrivacy.empty()) {
          Preferences().SetString(DesktopConsentSettings::kUsPrivacyKey, state->settings.usPrivacy);
        }
        Preferences().Save();
        Log::Info("Consent form (desktop): {0}", accepted ? "accepted" : "declined");
        if (callback) callback(std::nullopt);
      });
      return;
    }
    if (state->settings.status == ConsentStatus::Required) {
      Log::Info("Consent form (desktop): declined by the TESSELON_CONSENT setting");
    }
    if (callback) callback(std::nullopt);
  });
}

bool DesktopConsentSdk::CanRequestAds() const {
  // With the default settings this is false before the update has run and true after it, though
  // canRequestAds is true throughout.
  return state_->updated && state_->settings.canRequestAds;
}

ConsentStatus DesktopConsentSdk::GetConsentStatus() const {
  return state_->updated ? state_->settings.status : ConsentStatus::Unknown;
}

}  // namespace engine
