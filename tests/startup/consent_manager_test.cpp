// The consent flow: the SDK calls in order, the outcome passed to the mediation SDK, ignored
// consent errors, SDK exceptions, one instance per run, and the ad wrapper's hook.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "startup/consent_manager.h"
#include "startup/consent_manager_ad_consent.h"
#include "startup_test_support.h"

namespace Veltrane::TesselonEngine::testing_startup {
namespace {

using engine::ConsentCallKind;
using engine::ConsentScript;
using engine::ConsentStatus;
using Privacy = engine::RecordingMediationPrivacy;

class ConsentTest : public StartupTest {
 protected:
  // Only one manager survives per run, so a test that needs a new one has to reset the scenes
  // first.
  static ConsentManager* Make(const std::string& name = "Consent") {
    return engine::GameObject::Create(name)->AddComponent<ConsentManager>();
  }
  // Runs the flow with every callback at once; drains the main-thread continuations.
  static engine::Task<void> Run(ConsentManager* manager, bool underAge = false) {
    engine::Task<void> task = manager->InitializeAndRequestAsync(underAge);
    // Each answered step queues the next continuation on the main thread, so one drain does not
    // carry the flow to its end.
    for (int i = 0; i < 4; ++i)
      Drain();
    return task;
  }
};

// Permission to request ads and consent are separate results. NotRequired allows ads but reports
// no consent, and the last case has Required with ads allowed to show that neither is derived from
// the other.
TEST_F(ConsentTest, OutcomeFollowsTheSdkAndOnlyObtainedCountsAsConsent) {
  struct Case {
    ConsentStatus status;
    bool canRequestAds;
    bool hasUserConsent;
  };
  for (const Case& c :
       {Case{ConsentStatus::NotRequired, true, false}, Case{ConsentStatus::Obtained, true, true},
        Case{ConsentStatus::Required, false, false}, Case{ConsentStatus::Unknown, false, false},
        Case{ConsentStatus::Required, true, false}}) {
    SCOPED_TRACE(std::string(engine::ConsentStatusName(c.status)));
    ConsentSdk().SetConsentStatus(c.status);
    ConsentSdk().SetCanRequestAds(c.canRequestAds);
    ConsentManager* live = Make();
    engine::Task<void> task = Run(live);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(live->CanRequestAds(), c.canRequestAds);
    EXPECT_EQ(live->HasUserConsent(), c.hasUserConsent);
    EXPECT_EQ(Privacy().HasUserConsent(), c.hasUserConsent);
    EXPECT_EQ(Privacy().DoNotSell(), false);
    // Removes the manager of this case; otherwise the next one would find an instance in place and
    // destroy itself.
    engine::SceneManager::Reset();
  }
}

TEST_F(ConsentTest, DoNotSellOnlyForTheExactOptOutString) {
  struct Case {
    std::optional<std::string> usPrivacy;
    bool doNotSell;
  };
  // The match is exact: lower case, a trailing space and an empty string all leave the flag false.
  for (const Case& c :
       {Case{std::nullopt, false}, Case{"1YYN", true}, Case{"1YNN", false}, Case{"1yyn", false},
        Case{"1YYN ", false}, Case{"", false}, Case{"1---", false}}) {
    SCOPED_TRACE(c.usPrivacy.value_or("(absent)"));
    Prefs().DeleteAll();
    if (c.usPrivacy) Prefs().SetString("IABUSPrivacy_String", *c.usPrivacy);
    // Called directly, without the flow, so the result depends on the stored string and not on any
    // SDK answer.
    Make()->ApplyToMediation();
    EXPECT_EQ(Privacy().DoNotSell(), c.doNotSell);
    engine::SceneManager::Reset();
  }
}

TEST_F(ConsentTest, CallsInOrderWithTheUnderAgeTagAndErrorsIgnored) {
  // An error reported through the callback does not stop the flow: the form is still requested and
  // the outcome still read. An exception does, as SdkExceptionFaultsTheFlowBeforeTheOutcome shows.
  ConsentSdk().Script(ConsentCallKind::RequestConsentInfoUpdate, ConsentScript::Fail());
  ConsentSdk().Script(ConsentCallKind::LoadAndShowConsentFormIfRequired, ConsentScript::Fail());
  ConsentManager* manager = Make();
  EXPECT_TRUE(Run(manager, true).IsCompleted());
  EXPECT_EQ(ConsentSdk().CallKinds(),
            (std::vector<ConsentCallKind>{ConsentCallKind::RequestConsentInfoUpdate,
                                          ConsentCallKind::LoadAndShowConsentFormIfRequired,
                                          ConsentCallKind::CanRequestAds,
                                          ConsentCallKind::GetConsentStatus}));
  EXPECT_TRUE(ConsentSdk().Calls().front().tagForUnderAgeOfConsent);
  EXPECT_TRUE(manager->CanRequestAds());
  // The order matters here too: consent is passed on first, then the do-not-sell flag.
  EXPECT_EQ(Privacy().Calls(),
            (std::vector<Privacy::Record>{{Privacy::Call::SetHasUserConsent, false},
                                          {Privacy::Call::SetDoNotSell, false}}));
}

TEST_F(ConsentTest, FlowWaitsForBothCallbacks) {
  // The update answers in the second frame, so one call is recorded after the first frame and two
  // after the second. The form then never answers, which has to keep the task pending and the
  // mediation SDK untouched.
  ConsentSdk().Script(ConsentCallKind::RequestConsentInfoUpdate, ConsentScript::Succeed(2));
  ConsentSdk().Script(ConsentCallKind::LoadAndShowConsentFormIfRequired, ConsentScript::Never());
  ConsentManager* manager = Make();
  engine::Task<void> task = manager->InitializeAndRequestAsync(false);
  ConsentSdk().AdvanceFrame();
  Drain();
  EXPECT_EQ(ConsentSdk().Calls().size(), 1u);
  ConsentSdk().AdvanceFrame();
  Drain();
  EXPECT_EQ(ConsentSdk().Calls().size(), 2u);  // the form was asked for
  for (int i = 0; i < 10; ++i) {
    ConsentSdk().AdvanceFrame();
    Drain();
  }
  EXPECT_TRUE(task.IsPending());
  EXPECT_FALSE(manager->CanRequestAds());
  EXPECT_TRUE(Privacy().Calls().empty());
}

// An exception from either call ends the task as faulted with the SDK's own message. Ads stay off
// and nothing reaches the mediation SDK, because the outcome is read only after both steps.
TEST_F(ConsentTest, SdkExceptionFaultsTheFlowBeforeTheOutcome) {
  for (ConsentCallKind kind : {ConsentCallKind::RequestConsentInfoUpdate,
                               ConsentCallKind::LoadAndShowConsentFormIfRequired}) {
    ConsentSdk().Script(kind, ConsentScript::Throw("sdk exploded"));
    ConsentManager* manager = Make();
    engine::Task<void> task = Run(manager);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.FaultMessage(), "sdk exploded");
    EXPECT_FALSE(manager->CanRequestAds());
    EXPECT_TRUE(Privacy().Calls().empty());
    engine::SceneManager::Reset();
  }
}

TEST_F(ConsentTest, SecondManagerDestroysItsOwnObject) {
  ConsentManager* first = Make("First");
  EXPECT_EQ(ConsentManager::Instance(), first);
  // The first manager is moved to the kept scene, so it does not belong to the scene it was
  // created in.
  EXPECT_TRUE(first->GetGameObject()->GetScene() == &engine::SceneManager::KeptScene());
  ConsentManager* second = Make("Second");
  // The duplicate is marked destroyed as soon as it is added, with no frame in between.
  EXPECT_TRUE(second->GetGameObject()->IsDestroyed());
  EXPECT_FALSE(first->GetGameObject()->IsDestroyed());
  EXPECT_EQ(ConsentManager::Instance(), first);
  engine::FrameLoop::RunFrame(1.f / 64.f);
  // Checked again after a frame, since disposing of the duplicate must not clear the instance that
  // belongs to the first.
  EXPECT_EQ(ConsentManager::Instance(), first);
}

TEST_F(ConsentTest, ManagerGoneMidFlowFaultsTheTask) {
  // A delay of one frame leaves room to destroy the manager while the update is still unanswered.
  ConsentSdk().Script(ConsentCallKind::RequestConsentInfoUpdate, ConsentScript::Succeed(1));
  ConsentManager* manager = Make();
  engine::Task<void> task = manager->InitializeAndRequestAsync(false);
  engine::Destroy(manager->GetGameObject());
  engine::FrameLoop::RunFrame(1.f / 64.f);
  EXPECT_EQ(ConsentManager::Instance(), nullptr);
  ConsentSdk().AdvanceFrame();
  Drain();
  // The task ends with a fault and does not stay pending, so whoever waits for it is released.
  EXPECT_TRUE(task.IsFaulted());
}

TEST_F(ConsentTest, AdHookAddsTheManagerAndReportsItsOutcome) {
  // SetUp has reset the hooks, so they have to be installed before they can be used.
  InstallStartupAdHooks();
  auto& consent = SDK::AppLovin::AdHooks::Consent();
  EXPECT_FALSE(consent.HasInstance());
  // Without a manager the hook answers with a faulted task, so the caller has to be ready for a
  // failure here.
  EXPECT_TRUE(consent.InitializeAndRequestAsync(false).IsFaulted());
  engine::GameObject* wrapper = engine::GameObject::Create("AppLovinMaxSDK");
  consent.AddConsentManager(*wrapper);
  EXPECT_TRUE(consent.HasInstance());
  EXPECT_FALSE(consent.CanRequestAds());  // not before the flow has ended
  engine::Task<void> task = consent.InitializeAndRequestAsync(false);
  for (int i = 0; i < 4; ++i)
    Drain();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(consent.CanRequestAds());
  // No AppDomain has run yet, and the answer is still "first start". The stored 1 takes effect
  // once the component has been added.
  EXPECT_TRUE(SDK::AppLovin::AdHooks::IsFirstOpenApp());
  Prefs().SetInt("FirstOpen", 1);
  engine::GameObject::Create("AppDomain")->AddComponent<AppDomain>();
  EXPECT_FALSE(SDK::AppLovin::AdHooks::IsFirstOpenApp());
}

TEST_F(ConsentTest, SdkThatNeverAnswersTimesOutAndAdsStayOff) {
  for (ConsentCallKind silent : {ConsentCallKind::RequestConsentInfoUpdate,
                                 ConsentCallKind::LoadAndShowConsentFormIfRequired}) {
    SCOPED_TRACE(silent == ConsentCallKind::RequestConsentInfoUpdate ? "update" : "form");
    // Hooks from the previous round must go first, or the routines would be stepped twice per
    // frame and the timing below would be off.
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    // Continuations run before the routines in each frame, so a routine sees whatever was answered
    // up to then.
    engine::FrameLoop::AddHook(engine::FramePhase::Routines, [] {
      Drain();
      engine::RoutineScheduler::Main().Step();
    });
    engine::FixedStepRunner runner;
    engine::LogCapture logs;
    // Ads are allowed by the SDK itself, so a false from the manager can only mean that the
    // outcome was not taken over.
    ConsentSdk().SetCanRequestAds(true);
    ConsentSdk().Script(silent,
                        ConsentScript::Succeed(5));  // frames the fake is never given in time
    ConsentManager* manager = Make();
    engine::Task<void> task = manager->InitializeAndRequestAsync(false);
    // Stops at 59 s, just inside the 60 s limit; the next 1.5 s lead to 60.5 s, just past it.
    runner.RunSeconds(ConsentManager::kFlowTimeoutSeconds - 1.0);
    EXPECT_TRUE(task.IsPending());
    runner.RunSeconds(1.5);
    // Running out of time counts as completion, not as a fault, so callers go on with ads switched
    // off.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(manager->CanRequestAds());
    EXPECT_EQ(logs.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"ConsentManager: the consent flow timed out after 60 s; no "
                                       "ads are requested in this run"});
    // A late answer changes nothing.
    for (int i = 0; i < 8; ++i) {
      ConsentSdk().AdvanceFrame();
      runner.RunFrames(1);
    }
    for (const engine::ConsentCall& call : ConsentSdk().Calls())
      EXPECT_NE(call.kind, ConsentCallKind::CanRequestAds);  // the outcome was never read
    EXPECT_FALSE(manager->CanRequestAds());
    EXPECT_TRUE(Privacy().Calls().empty());
    engine::SceneManager::Reset();
  }
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::testing_startup
