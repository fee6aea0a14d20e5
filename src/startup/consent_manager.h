#pragma once
// The privacy-consent step that must end before the ad-mediation SDK starts. The ad wrapper runs
// InitializeAndRequestAsync once per run and waits for it, whatever its outcome; afterwards each
// ad unit starts only when CanRequestAds() is true. The outcome is set once, at the end of the
// flow, on the main thread (each wait resumes there, whatever thread the consent SDK answers on),
// and never changes during the run. Consent errors are ignored: the flow goes on. An exception
// from a consent SDK call faults the task before the outcome is applied, so CanRequestAds() stays
// false for the run. A consent SDK that never answers cannot hold the ads up: after
// kFlowTimeoutSeconds of real time the flow is logged as timed out and ends, ads are not requested
// for the run, and answers that come later change nothing.
//
// One instance per run: a second consent manager destroys its own object in OnCreated.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"

class ConsentManager : public engine::Component {
 public:
  static constexpr const char* kUsPrivacyKey = "IABUSPrivacy_String";
  static constexpr const char* kDoNotSellValue = "1YYN";
  // Long enough for a player to read and answer a consent form.
  static constexpr float kFlowTimeoutSeconds = 60.0f;

  // The live consent manager, or null.
  static ConsentManager* Instance();

  bool CanRequestAds() const { return canRequestAds_; }
  bool HasUserConsent() const { return hasUserConsent_; }

  // The whole flow: consent-information update, the form if required, ApplyToMediation. The
  // ad wrapper passes false.
  engine::Task<void> InitializeAndRequestAsync(bool underAge);
  // Completes with whether the SDK reported no error. forceShow is not used.
  engine::Task<bool> LoadAndShowFormIfRequiredAsync(bool forceShow);
  // Copies the SDK's outcome into this object and into the ad-mediation SDK.
  void ApplyToMediation();
  // The form again, then ApplyToMediation; nothing calls it.
  engine::Task<void> ShowPrivacyOptionsAsync();

 protected:
  void OnCreated() override;
  void OnDisposed() override;

 private:
  engine::Routine FlowTimeout(engine::TaskCompletionSource<void> done);

  bool flowEnded_ = false;  // applied, failed or timed out: later answers are ignored
  bool canRequestAds_ = false;
  bool hasUserConsent_ = false;
};
