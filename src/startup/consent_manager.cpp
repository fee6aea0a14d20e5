/*
 * Runs the consent flow as a chain of SDK answers: the information update, then the form, then
 * ApplyToMediation, which copies the result into the manager and the mediation SDK. That chain and
 * a timeout routine share one completion source, and flowEnded_ decides which of the two ends the
 * flow. Nothing sets flowEnded_ back to false, so an instance is good for one flow. Continuations
 * hold a handle instead of a raw pointer, because the manager can be destroyed while the SDK is
 * still working.
 */
#include "startup/consent_manager.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/preference_store.h"
#include "engine/sdk/consent.h"
#include "engine/sdk/consent_mediation_privacy.h"

namespace {

engine::Handle<ConsentManager>& InstanceHandle() {
  static engine::Handle<ConsentManager> instance;
  return instance;
}

constexpr const char* kGone = "ConsentManager was destroyed before the consent flow ended";

// A one-shot completion the SDK callback settles: true when it reported no error. Settling twice
// is harmless (the first one wins), so a callback that comes again changes nothing.
engine::ConsentCallback CompleteWith(engine::TaskCompletionSource<bool> source) {
  return [source](const std::optional<engine::ConsentFormError>& error) mutable {
    source.SetResult(!error.has_value());
  };
}

}  // namespace

ConsentManager* ConsentManager::Instance() {
  // IsDestroyed is checked as well, so a manager already marked destroyed counts as none even if
  // the handle still resolves.
  ConsentManager* instance = InstanceHandle().Get();
  return instance != nullptr && !instance->IsDestroyed() ? instance : nullptr;
}

void ConsentManager::OnCreated() {
  if (ConsentManager* existing = Instance(); existing != nullptr && existing != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceHandle() = HandleOf<ConsentManager>();
  engine::DontDestroyOnLoad(GetGameObject());
}

void ConsentManager::OnDisposed() {
  // A duplicate turned away in OnCreated must not clear the handle of the live manager, hence the
  // comparison.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

engine::Task<void> ConsentManager::InitializeAndRequestAsync(bool underAge) {
  engine::TaskCompletionSource<void> done;
  const auto self = HandleOf<ConsentManager>();
  try {
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = underAge;
    engine::TaskCompletionSource<bool> updated;
    engine::Consent().RequestConsentInfoUpdate(parameters, CompleteWith(updated));
    // The update's result is not looked at, so a reported error still leads on to the form.
    updated.GetTask().Then([self, done](const engine::Task<bool>&) mutable {
      ConsentManager* manager = self.Get();
      if (manager == nullptr) {
        done.SetFault(kGone);
        return;
      }
      manager->LoadAndShowFormIfRequiredAsync(false).Then(
          [self, done](const engine::Task<bool>& shown) mutable {
            ConsentManager* manager = self.Get();
            if (manager == nullptr) {
              done.SetFault(kGone);
              return;
            }
            if (shown.IsFaulted()) {
              done.SetFault(shown.Exception() ? shown.Exception()
                                              : std::make_exception_ptr(engine::TaskFaultedError(
                                                    shown.FaultMessage())));
              return;
            }
            if (manager->flowEnded_) return;  // timed out already
            // Claimed before ApplyToMediation runs, so a throw there faults done and the timeout
            // still finds the flow ended.
            manager->flowEnded_ = true;
            try {
              manager->ApplyToMediation();
              done.SetResult();
            } catch (...) {
              done.SetFault(std::current_exception());
            }
          });
    });
  } catch (...) {
    done.SetFault(std::current_exception());
  }
  // If the SDK answered or threw inside the calls above, done may already be settled and then
  // needs no timer.
  if (!done.GetTask().IsDone()) StartRoutine(FlowTimeout(done));
  return done.GetTask();
}

// done is taken by value, so the coroutine frame keeps its own copy after
// InitializeAndRequestAsync has returned.
engine::Routine ConsentManager::FlowTimeout(engine::TaskCompletionSource<void> done) {
  co_await engine::WaitRealtime(kFlowTimeoutSeconds);
  if (done.GetTask().IsDone() || flowEnded_) co_return;
  flowEnded_ = true;
  engine::Log::Warning(
      "ConsentManager: the consent flow timed out after {0} s; no ads are requested in this run",
      kFlowTimeoutSeconds);
  // Completes normally instead of faulting: the waiting caller carries on, and canRequestAds_
  // keeps its initial false because the outcome was not applied.
  done.SetResult();
}

engine::Task<bool> ConsentManager::LoadAndShowFormIfRequiredAsync(bool /*forceShow*/) {
  engine::TaskCompletionSource<bool> shown;
  try {
    engine::Consent().LoadAndShowConsentFormIfRequired(CompleteWith(shown));
  } catch (...) {
    shown.SetFault(std::current_exception());
  }
  return shown.GetTask();
}

void ConsentManager::ApplyToMediation() {
  engine::ConsentSdk& consent = engine::Consent();
  // Both answers are read before either field is written, so a throwing SDK call leaves the stored
  // outcome as it was.
  const bool canRequestAds = consent.CanRequestAds();
  const bool hasUserConsent = consent.GetConsentStatus() == engine::ConsentStatus::Obtained;
  canRequestAds_ = canRequestAds;
  hasUserConsent_ = hasUserConsent;
  engine::MediationPrivacySink& mediation = engine::MediationPrivacy();
  mediation.SetHasUserConsent(hasUserConsent);
  // The whole stored text must equal kDoNotSellValue; 1YNN, for example, gives false.
  mediation.SetDoNotSell(engine::Preferences().GetString(kUsPrivacyKey, "") == kDoNotSellValue);
}

engine::Task<void> ConsentManager::ShowPrivacyOptionsAsync() {
  engine::TaskCompletionSource<void> done;
  const auto self = HandleOf<ConsentManager>();
  LoadAndShowFormIfRequiredAsync(false).Then([self, done](const engine::Task<bool>&) mutable {
    ConsentManager* manager = self.Get();
    if (manager == nullptr) {
      done.SetFault(kGone);
      return;
    }
    try {
      manager->ApplyToMediation();
      done.SetResult();
    } catch (...) {
      done.SetFault(std::current_exception());
    }
  });
  return done.GetTask();
}
