#pragma once
// The privacy-consent SDK as the game sees it: a consent-information update for the request
// parameters, a consent form that is loaded and shown only when the SDK says it is required, and
// the outcome (whether ads may be requested, the consent status). Each callback is called exactly
// once, with an error or with none; a real SDK may call it on any thread.
//
// Consent() is the SDK the game uses; unless one was installed, the first call opens the desktop
// stand-in (DesktopConsentSdk), which follows a setting. Tests install a FakeConsentSdk.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

std::string_view ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

struct ConsentFormError {
  int code = 0;
  std::string message;
  bool operator==(const ConsentFormError&) const = default;
};

using ConsentCallback = std::function<void(const std::optional<ConsentFormError>& error)>;

class ConsentSdk {
 public:
  virtual ~ConsentSdk() = default;

  virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                        ConsentCallback callback) = 0;
  // Shows the form when consent is required; the callback comes once it was dismissed or was not
  // needed.
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback callback) = 0;
  virtual bool CanRequestAds() const = 0;
  virtual ConsentStatus GetConsentStatus() const = 0;
};

ConsentSdk& Consent();
// Installs an SDK and hands back the previous one (null if none was open yet). Installing null
// makes the next Consent() open the desktop stand-in again.
std::unique_ptr<ConsentSdk> SetConsent(std::unique_ptr<ConsentSdk> sdk);

}  // namespace engine
