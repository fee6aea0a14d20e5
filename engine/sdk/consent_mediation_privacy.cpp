/*
 * Keeps the process-wide receiver of the privacy switches; the default one stores each switch's
 * latest value and a log of the calls in order.
 */
#include "engine/sdk/consent_mediation_privacy.h"

namespace engine {

namespace {

std::unique_ptr<MediationPrivacySink>& Slot() {
  static std::unique_ptr<MediationPrivacySink> sink;
  return sink;
}

}  // namespace

void RecordingMediationPrivacy::SetHasUserConsent(bool hasUserConsent) {
  hasUserConsent_ = hasUserConsent;
  // Logged even when the value is unchanged, so setting true twice leaves two records but one
  // value.
  calls_.push_back({Call::SetHasUserConsent, hasUserConsent});
}

void RecordingMediationPrivacy::SetDoNotSell(bool doNotSell) {
  doNotSell_ = doNotSell;
  calls_.push_back({Call::SetDoNotSell, doNotSell});
}

MediationPrivacySink& MediationPrivacy() {
  auto& sink = Slot();
  if (!sink) sink = std::make_unique<RecordingMediationPrivacy>();
  return *sink;
}

std::unique_ptr<MediationPrivacySink> SetMediationPrivacy(
    std::unique_ptr<MediationPrivacySink> sink) {
  std::unique_ptr<MediationPrivacySink> previous = std::move(Slot());
  Slot() = std::move(sink);
  return previous;
}

}  // namespace engine
