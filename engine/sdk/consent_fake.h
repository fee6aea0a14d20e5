#pragma once
// The scripted consent SDK of the tests. Every call is recorded in order. Each of the two
// callback calls takes the next script queued for it, or succeeds at once when none is queued:
// the callback comes with no error (Succeed) or with the script's error (Fail), inside the call
// or after the given number of AdvanceFrame calls, or never (Never); Throw makes the call throw
// ConsentSdkError with the script's message instead. CanRequestAds and the status are plain
// values the test sets.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdk/consent.h"
#include "engine/sdk/scripted_calls.h"

namespace engine {

class ConsentSdkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ConsentCallKind {
  RequestConsentInfoUpdate,
  LoadAndShowConsentFormIfRequired,
  CanRequestAds,
  GetConsentStatus
};

struct ConsentCall {
  ConsentCallKind kind = ConsentCallKind::RequestConsentInfoUpdate;
  bool tagForUnderAgeOfConsent = false;  // RequestConsentInfoUpdate only
  bool operator==(const ConsentCall&) const = default;
};

struct ConsentScript {
  enum class Outcome { Succeed, Fail, Throw, Never };
  Outcome outcome = Outcome::Succeed;
  int afterFrames = 0;
  ConsentFormError error;

  static ConsentScript Succeed(int afterFrames = 0) { return {Outcome::Succeed, afterFrames, {}}; }
  static ConsentScript Fail(ConsentFormError error = {1, "scripted error"}, int afterFrames = 0) {
    return {Outcome::Fail, afterFrames, std::move(error)};
  }
  static ConsentScript Throw(std::string message = "scripted throw") {
    return {Outcome::Throw, 0, {0, std::move(message)}};
  }
  static ConsentScript Never() { return {Outcome::Never, 0, {}}; }
};

class FakeConsentSdk : public ConsentSdk {
 public:
  // Only the two callback kinds take scripts.
  void Script(ConsentCallKind kind, ConsentScript script);
  void SetCanRequestAds(bool value) { canRequestAds_ = value; }
  void SetConsentStatus(ConsentStatus status) { status_ = status; }

  void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                ConsentCallback callback) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback callback) override;
  bool CanRequestAds() const override;
  ConsentStatus GetConsentStatus() const override;

  // One frame passes for the delayed callbacks; those that are due are called now.
  void AdvanceFrame();

  const std::vector<ConsentCall>& Calls() const { return calls_; }
  std::vector<ConsentCallKind> CallKinds() const;

 private:
  void Run(ConsentCallKind kind, ConsentCallback callback);

  ScriptedCalls<ConsentCallKind, ConsentScript> scripted_;
  mutable std::vector<ConsentCall> calls_;
  bool canRequestAds_ = true;
  ConsentStatus status_ = ConsentStatus::NotRequired;
};

// Installs a fresh FakeConsentSdk as Consent() for one scope, then puts the previous SDK back.
using ScopedFakeConsent = ScopedFake<FakeConsentSdk, ConsentSdk, &SetConsent>;

}  // namespace engine
