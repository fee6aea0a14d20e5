/*
 * Owns the process-wide consent SDK, opened on first use or replaced through SetConsent, and turns
 * consent statuses into fixed names.
 */
#include "engine/sdk/consent.h"

#include "engine/sdk/consent_desktop.h"

namespace engine {

namespace {

std::unique_ptr<ConsentSdk>& Slot() {
  static std::unique_ptr<ConsentSdk> sdk;
  return sdk;
}

}  // namespace

std::string_view ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  // Reached only by a value outside the enum, such as a cast 7; without a default case, compilers
  // can warn about an unhandled enumerator.
  return "Unknown";
}

ConsentSdk& Consent() {
  auto& sdk = Slot();
  if (!sdk) sdk = DesktopConsentSdk::OpenDefault();
  return *sdk;
}

std::unique_ptr<ConsentSdk> SetConsent(std::unique_ptr<ConsentSdk> sdk) {
  std::unique_ptr<ConsentSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

}  // namespace engine
