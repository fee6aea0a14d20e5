/*
 * Plays scripted outcomes to code that asks for consent. Each overridden SDK method records its
 * call first; the two callback methods then share Run, which takes one script and throws, stays
 * silent or passes the callback to scripted_ for delivery, while the getters return values the
 * test can set.
 */
#include "engine/sdk/consent_fake.h"

#include <algorithm>
#include <utility>

namespace engine {

void FakeConsentSdk::Script(ConsentCallKind kind, ConsentScript script) {
  scripted_.Queue(kind, std::move(script));
}

void FakeConsentSdk::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              ConsentCallback callback) {
  calls_.push_back({ConsentCallKind::RequestConsentInfoUpdate, parameters.tagForUnderAgeOfConsent});
  Run(ConsentCallKind::RequestConsentInfoUpdate, std::move(callback));
}

void FakeConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
  calls_.push_back({ConsentCallKind::LoadAndShowConsentFormIfRequired, false});
  Run(ConsentCallKind::LoadAndShowConsentFormIfRequired, std::move(callback));
}

bool FakeConsentSdk::CanRequestAds() const {
  // calls_ is mutable so that this const query can be recorded as well.
  calls_.push_back({ConsentCallKind::CanRequestAds, false});
  return canRequestAds_;
}

ConsentStatus FakeConsentSdk::GetConsentStatus() const {
  calls_.push_back({ConsentCallKind::GetConsentStatus, false});
  return status_;
}

void FakeConsentSdk::Run(ConsentCallKind kind, ConsentCallback callback) {
  // A script is taken even when the callback is null or the outcome is Never.
  ConsentScript script = scripted_.Next(kind, ConsentScript::Succeed());
  switch (script.outcome) {
    case ConsentScript::Outcome::Throw:
      // Thrown inside the request itself, so the callback is dropped uncalled.
      throw ConsentSdkError(script.error.message);
    case ConsentScript::Outcome::Never:
      return;
    case ConsentScript::Outcome::Succeed:
    case ConsentScript::Outcome::Fail:
      break;
  }
  // Read before the closure moves script away.
  const int afterFrames = script.afterFrames;
  scripted_.Deliver(afterFrames, [script = std::move(script), callback = std::move(callback)] {
    if (!callback) return;
    if (script.outcome == ConsentScript::Outcome::Fail) {
      callback(script.error);
    } else {
      callback(std::nullopt);
    }
  });
}

void FakeConsentSdk::AdvanceFrame() {
  scripted_.AdvanceFrame();
}

std::vector<ConsentCallKind> FakeConsentSdk::CallKinds() const {
  std::vector<ConsentCallKind> kinds;
  for (const ConsentCall& call : calls_)
    kinds.push_back(call.kind);
  return kinds;
}

}  // namespace engine
