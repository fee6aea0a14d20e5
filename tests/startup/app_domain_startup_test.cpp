// The start-up object: first-start decision and grant, the save table, the dependency check and
// what follows its success or failure.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/files.h"
#include "startup/analytics_ready.h"
#include "startup/app_analytic_handler.h"
#include "startup_test_support.h"

namespace Veltrane::TesselonEngine::testing_startup {
namespace {

using engine::GameObject;
using Services::SaveAppService;

// Records whether the app save was on disk when the check started; optionally throws there.
class ProbeAnalytics : public engine::FakeAnalyticsSdk {
 public:
  explicit ProbeAnalytics(bool throwOnCheck) : throwOnCheck_(throwOnCheck) {}
  engine::Task<engine::AnalyticsDependencyStatus> CheckDependencies() override {
    // Recorded before the optional throw, so the answer describes the disk at the moment the check
    // was requested.
    appSaveOnDiskAtCheck = engine::FileExists(SaveAppService::AppDataFilePath());
    // Leaves the call itself by exception and returns no faulted task, which is a separate failure
    // path for the caller.
    if (throwOnCheck_) throw engine::AnalyticsSdkError("no play services");
    return FakeAnalyticsSdk::CheckDependencies();
  }
  // Empty means that the check was never requested, as distinct from requested with no save on
  // disk.
  std::optional<bool> appSaveOnDiskAtCheck;

 private:
  bool throwOnCheck_;
};

class AppDomainTest : public StartupTest {
 protected:
  // The first-start decision and the grant are finished when this returns. What follows the
  // dependency check needs a Drain, and also AdvanceFrame where the check is scripted with a
  // delay.
  static AppDomain* Start() { return GameObject::Create("AppDomain")->AddComponent<AppDomain>(); }
};

TEST_F(AppDomainTest, FirstStartFollowsTheFirstOpenPreference) {
  struct Case {
    std::optional<int> firstOpen;
    bool first;
    int stars;
  };
  // Absent and 0 both count as a first start; the other values tried, even 7 and -1, do not.
  for (const Case& c : {Case{std::nullopt, true, 100}, Case{0, true, 100}, Case{1, false, 0},
                        Case{7, false, 0}, Case{-1, false, 0}}) {
    SCOPED_TRACE(c.firstOpen ? std::to_string(*c.firstOpen) : "absent");
    // ResetProcess clears memory only, so the save file and the preferences have to be removed
    // separately. With the file left in place, the second case would add its grant to the first
    // and find 200, not 100.
    ResetProcess();
    engine::DeleteFile(SaveAppService::AppDataFilePath());
    Prefs().DeleteAll();
    if (c.firstOpen) Prefs().SetInt("FirstOpen", *c.firstOpen);
    Start();
    EXPECT_EQ(AppDomain::IsFirstOpenApp(), c.first);
    SaveAppService::ResetForTests();  // the balance as written to disk
    EXPECT_EQ(SaveAppService::GetDiamand(), c.stars);
    // Fails only if the key turns up in a case that began without it; a changed value in the other
    // cases is not looked for.
    EXPECT_FALSE(Prefs().HasKey("FirstOpen") && !c.firstOpen);  // never written here
  }
}

TEST_F(AppDomainTest, GrantIsOnDiskBeforeTheCheckStartsAndRepeatsOnAnUnfinishedFirstRun) {
  auto probe = std::make_unique<ProbeAnalytics>(false);
  // The engine owns the probe after the move. This pointer stays usable until the previous SDK is
  // put back at the end of the test.
  ProbeAnalytics* sdk = probe.get();
  auto previous = engine::SetAnalytics(std::move(probe));
  Start();
  // Comparing the optional with true also fails if the check was never requested.
  EXPECT_EQ(sdk->appSaveOnDiskAtCheck, true);

  // The next process: "FirstOpen" was never set to 1, so it is a first start again.
  engine::SceneManager::Reset();
  ResetProcess();
  Start();
  EXPECT_TRUE(AppDomain::IsFirstOpenApp());
  // The first grant was kept on disk and the second is added to it: 100 + 100.
  EXPECT_EQ(SaveAppService::GetDiamand(), 200);
  engine::SetAnalytics(std::move(previous));
}

TEST_F(AppDomainTest, DamagedSaveFilesDoNotStopTheStart) {
  engine::CreateFolders(Services::SaveGameService::SaveFolder());
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // start-up code reads the folder. The next line leaves a file of zero length.
  std::ofstream(Services::SaveGameService::SaveFolder() / "broken") << "{not json";
  std::ofstream(Services::SaveGameService::SaveFolder() / "empty");
  Start();
  EXPECT_EQ(SaveAppService::GetDiamand(), 100);
  // An ASSERT, since front() on an empty list is undefined.
  ASSERT_FALSE(Analytics().Calls().empty());
  EXPECT_EQ(Analytics().Calls().front().kind, engine::AnalyticsCallKind::CheckDependencies);
}

TEST_F(AppDomainTest, SuccessfulCheckReadiesAnalyticsLogsLaunchEventsAndSubscribes) {
  Analytics().Script(engine::AnalyticsCallKind::CheckDependencies,
                     engine::AnalyticsScript::Succeed(2));
  bool defaultApp = false;
  std::optional<bool> fatal;
  // The two hooks check the order from inside: the default app is created while the flag is still
  // false, and crash reporting is set up only after the default app.
  StartupSdkHooks::SetDefaultAppHook([&] {
    defaultApp = true;
    EXPECT_FALSE(AppDomain::IsFirebaseInitialized());
  });
  StartupSdkHooks::SetCrashReportingHook([&](bool f) {
    EXPECT_TRUE(defaultApp);
    fatal = f;
  });
  Start();
  Drain();
  // The check is scripted to answer in two frames. After this first one, even a drained queue must
  // leave the flag false and no event sent.
  Analytics().AdvanceFrame();
  Drain();
  EXPECT_FALSE(AppDomain::IsFirebaseInitialized());  // the check answers some frames later
  EXPECT_TRUE(Analytics().EventNames().empty());

  Analytics().AdvanceFrame();
  Drain();
  EXPECT_TRUE(AppDomain::IsFirebaseInitialized());
  EXPECT_TRUE(defaultApp);
  EXPECT_EQ(fatal, true);
  // Sent through the gate, so the flag was set before either.
  EXPECT_EQ(Analytics().EventNames(),
            (std::vector<std::string>{"app_launch_screen_show", "sdk_init_complete"}));
  // The last event carries one parameter whose name and value are both empty; it is passed on, not
  // left out.
  EXPECT_EQ(Analytics().Calls().back().parameters,
            (std::vector<engine::AnalyticsParameter>{engine::AnalyticsParameter::Text("", "")}));
  EXPECT_EQ(Push().TokenHandlerCount(), 1);
  EXPECT_EQ(Push().MessageHandlerCount(), 1);
  EXPECT_EQ(RemoteConfig().ListenerCount(), 1);
  // Another call reaches the SDK ahead of the defaults, hence index 1. at() throws if the list is
  // shorter.
  EXPECT_EQ(RemoteConfig().CallKinds().at(1), engine::RemoteConfigCallKind::SetDefaults);
}

// Covers three ways to fail: the check answers with a bad status, its task faults, or the call
// throws before there is a task.
TEST_F(AppDomainTest, FailedCheckLeavesAnalyticsOffForTheRun) {
  struct Case {
    const char* name;
    std::optional<engine::AnalyticsScript> script;  // none: starting the check throws
    const char* error;
  };
  const Case cases[] = {
      {"missing dependency", engine::AnalyticsScript::Fail(),
       "Could not resolve all Firebase dependencies: Unavailable"},
      {"faulted check", engine::AnalyticsScript::Fault("resolver crashed"),
       "InitFirebaseSDK Failed  error:resolver crashed"},
      {"throwing start", std::nullopt, "InitFirebaseSDK Failed  error:no play services"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProcess();
    Analytics().ClearCalls();
    // Filled only in the throwing case, where the probe replaces the fixture's fake and the fake
    // has to be kept for later.
    std::unique_ptr<engine::AnalyticsSdk> previous;
    if (c.script) {
      Analytics().Script(engine::AnalyticsCallKind::CheckDependencies, *c.script);
    } else {
      previous = engine::SetAnalytics(std::make_unique<ProbeAnalytics>(true));
    }
    bool crashReporting = false;
    StartupSdkHooks::SetCrashReportingHook([&](bool) { crashReporting = true; });
    engine::LogCapture log;
    Start();
    Drain();
    // Compares the complete list, so each failure has to produce exactly one error line.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{c.error});
    EXPECT_FALSE(AppDomain::IsFirebaseInitialized());
    EXPECT_FALSE(crashReporting);
    EXPECT_EQ(Push().TokenHandlerCount(), 0);
    EXPECT_TRUE(RemoteConfig().Calls().empty());
    EXPECT_EQ(SaveAppService::GetDiamand(), 100);  // the grant came first
    // Later catalogue events of the run are dropped too.
    Analytics::AppAnalyticHandler::LogEvent("jigsaw_session_end", "", "");
    // In the throwing case the probe is the installed SDK, so the list kept by the fixture's fake
    // would prove nothing; the fake is only put back.
    if (c.script) {
      EXPECT_TRUE(Analytics().EventNames().empty());
    } else {
      engine::SetAnalytics(std::move(previous));
    }
    // Without this the next case would find the old balance and end at 200 instead of 100.
    engine::DeleteFile(SaveAppService::AppDataFilePath());
  }
}

TEST_F(AppDomainTest, DisposingRemovesTheUpdateHandlerButKeepsThePushHandlers) {
  AppDomain* domain = Start();
  Drain();
  ASSERT_EQ(RemoteConfig().ListenerCount(), 1);
  engine::Destroy(domain->GetGameObject());
  // The removal is checked after a frame has run, once the destroyed object has been disposed of.
  // The push handlers are meant to outlive it.
  engine::FrameLoop::RunFrame(1.f / 64.f);
  EXPECT_EQ(RemoteConfig().ListenerCount(), 0);
  EXPECT_EQ(Push().TokenHandlerCount(), 1);
}

TEST_F(AppDomainTest, CheckAnsweredAfterTheObjectIsGoneDoesNothing) {
  Analytics().Script(engine::AnalyticsCallKind::CheckDependencies,
                     engine::AnalyticsScript::Succeed(1));
  AppDomain* domain = Start();
  engine::Destroy(domain->GetGameObject());
  engine::FrameLoop::RunFrame(1.f / 64.f);
  // The answer arrives when its object is already gone. The drain gives any queued continuation
  // its chance to run, and it must neither set the flag nor subscribe.
  Analytics().AdvanceFrame();
  Drain();
  EXPECT_FALSE(AppDomain::IsFirebaseInitialized());
  EXPECT_EQ(RemoteConfig().ListenerCount(), 0);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::testing_startup
