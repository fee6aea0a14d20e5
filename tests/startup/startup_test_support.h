/*
 * Swaps the process-wide SDKs for scripted fakes before each test and puts the previous ones back
 * afterwards. SetUp clears static state first and then installs the fakes; the engine takes
 * ownership of the push and privacy fakes, while the fixture keeps raw pointers for its accessors.
 * Preferences, analytics and consent are handled by scoped members, which cover the fixture's
 * whole lifetime. TearDown empties the scene and the queue while the fakes are still installed, so
 * that objects being destroyed still find them.
 */
#pragma once
// A fresh run for the start-up object and the consent manager: data folder, preference store,
// save caches, scene, main-thread queue, and scripted analytics, remote-configuration, push and
// consent SDKs; worker continuations run inline unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/task_executor.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/sdk/analytics_fake.h"
#include "engine/sdk/consent_fake.h"
#include "engine/sdk/consent_mediation_privacy.h"
#include "engine/sdk/push.h"
#include "engine/sdk/remote_config_fake.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "startup/ad_hooks.h"
#include "startup/app_domain.h"
#include "startup/startup_sdk_hooks.h"

namespace Veltrane::TesselonEngine::testing_startup {

class StartupTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    ResetProcess();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    StartupSdkHooks::Reset();
    // Has to follow the Reset above, which would otherwise drop the executor again.
    StartupSdkHooks::SetWorkerExecutor(&inline_);
    remoteConfig_ = std::make_shared<engine::FakeRemoteConfigSdk>();
    previousRemoteConfig_ = engine::SetRemoteConfig(remoteConfig_);
    auto push = std::make_unique<engine::FakePushMessagingSdk>();
    // The pointer must be taken before the move, which leaves the unique_ptr empty.
    push_ = push.get();
    previousPush_ = engine::SetPushMessaging(std::move(push));
    auto privacy = std::make_unique<engine::RecordingMediationPrivacy>();
    privacy_ = privacy.get();
    previousPrivacy_ = engine::SetMediationPrivacy(std::move(privacy));
    SDK::AppLovin::AdHooks::Reset();
  }
  void TearDown() override {
    // Comes first because disposing of the start-up object removes its update handler from the
    // remote-configuration SDK.
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    SDK::AppLovin::AdHooks::Reset();
    // Handing back the previous SDKs ends the engine's ownership of the fakes, so Privacy() and
    // Push() must not be used from here on.
    engine::SetMediationPrivacy(std::move(previousPrivacy_));
    engine::SetPushMessaging(std::move(previousPush_));
    engine::SetRemoteConfig(std::move(previousRemoteConfig_));
    // Lets go of the pointer to inline_ before that member is destroyed.
    StartupSdkHooks::Reset();
    ResetProcess();
    TempDataFolderTest::TearDown();
  }

  // What a new process starts with; files on disk stay.
  static void ResetProcess() {
    // Preferences are not touched either. A test that repeats a first start has to delete the app
    // save itself if it wants the balance to begin at zero.
    AppDomain::ResetForTests();
    Services::SaveAppService::ResetForTests();
    Services::SaveGameService::ResetForTests();
  }
  // Work queued by a running continuation may need another call, so tests with chained steps drain
  // more than once.
  static void Drain() { engine::MainThreadDispatcher::Main().Drain(); }

  // Returns the fixture's own fake, even while a test has installed a different SDK in its place;
  // the same goes for RemoteConfig().
  engine::FakeAnalyticsSdk& Analytics() const { return analytics_.Sdk(); }
  engine::FakeConsentSdk& ConsentSdk() const { return consent_.Sdk(); }
  engine::FakeRemoteConfigSdk& RemoteConfig() const { return *remoteConfig_; }
  engine::FakePushMessagingSdk& Push() const { return *push_; }
  engine::RecordingMediationPrivacy& Privacy() const { return *privacy_; }
  engine::MemoryPreferenceStore& Prefs() const { return prefs_.Store(); }

 private:
  engine::ScopedMemoryPreferences prefs_;
  engine::ScopedFakeAnalytics analytics_;
  engine::ScopedFakeConsent consent_;
  engine::InlineExecutor inline_;
  std::shared_ptr<engine::FakeRemoteConfigSdk> remoteConfig_;
  std::shared_ptr<engine::RemoteConfigSdk> previousRemoteConfig_;
  engine::FakePushMessagingSdk* push_ = nullptr;
  std::unique_ptr<engine::PushMessagingSdk> previousPush_;
  engine::RecordingMediationPrivacy* privacy_ = nullptr;
  std::unique_ptr<engine::MediationPrivacySink> previousPrivacy_;
};

// Log lines that start with `prefix`, in order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    // rfind with position 0 can match only at the very start of the line, so a prefix further
    // along does not count. An empty prefix keeps every line.
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  }
  return out;
}

}  // namespace Veltrane::TesselonEngine::testing_startup
