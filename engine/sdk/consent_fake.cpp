#include "engine/sdk/consent_fake.h"

#include <algorithm>
#include <utility>

namespace engine {

void FakeConsentSdk::Script(ConsentCallKind kind, ConsentScript script) {
  scripts_.emplace_back(kind, std::move(script));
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
  calls_.push_back({ConsentCallKind::CanRequestAds, false});
  return canRequestAds_;
}

ConsentStatus FakeConsentSdk::GetConsentStatus() const {
  calls_.push_back({ConsentCallKind::GetConsentStatus, false});
  return status_;
}

void FakeConsentSdk::Run(ConsentCallKind kind, ConsentCallback callback) {
  auto it = std::find_if(scripts_.begin(), scripts_.end(),
                         [kind](const auto& entry) { return entry.first == kind; });
  ConsentScript script = ConsentScript::Succeed();
  if (it != scripts_.end()) {
    script = std::move(it->second);
    scripts_.erase(it);
  }
  switch (script.outcome) {
    case ConsentScript::Outcome::Throw:
      throw ConsentSdkError(script.error.message);
    case ConsentScript::Outcome::Never:
      return;
    case ConsentScript::Outcome::Succeed:
    case ConsentScript::Outcome::Fail:
      break;
  }
  Pending pending{std::move(script), std::move(callback)};
  if (pending.script.afterFrames <= 0) {
    Deliver(pending);
  } else {
    pending_.push_back(std::move(pending));
  }
}

void FakeConsentSdk::Deliver(const Pending& pending) {
  if (!pending.callback) return;
  if (pending.script.outcome == ConsentScript::Outcome::Fail) {
    pending.callback(pending.script.error);
  } else {
    pending.callback(std::nullopt);
  }
}

void FakeConsentSdk::AdvanceFrame() {
  // Due callbacks leave the list before they run, so they may call back into the fake.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->script.afterFrames <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Pending& pending : due)
    Deliver(pending);
}

std::vector<ConsentCallKind> FakeConsentSdk::CallKinds() const {
  std::vector<ConsentCallKind> kinds;
  for (const ConsentCall& call : calls_)
    kinds.push_back(call.kind);
  return kinds;
}

ScopedFakeConsent::ScopedFakeConsent() {
  auto sdk = std::make_unique<FakeConsentSdk>();
  sdk_ = sdk.get();
  previous_ = SetConsent(std::move(sdk));
}

ScopedFakeConsent::~ScopedFakeConsent() {
  SetConsent(std::move(previous_));
}

}  // namespace engine
