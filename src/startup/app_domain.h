#pragma once
// The start-up object: one per run, in the start-up scene, kept across the change of scene. In
// OnCreated it decides whether this is a first start (preference "FirstOpen" is 0 or absent),
// fills the per-puzzle save table, grants 100 stars on a first start, and starts the analytics
// SDK family's dependency check without waiting for it. When the check succeeds (on the main
// thread, some frames later) analytics becomes ready for the rest of the run, the two launch
// events are logged, the push and remote-configuration handlers are subscribed and remote
// configuration is started; its values are only written to the log. Nothing retries.
//
// The two flags are process-wide, written and read on the main thread only. The remote
// configuration continuations run on StartupSdkHooks::WorkerExecutor() and touch only the log and
// the SDK instance they hold.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/push.h"
#include "engine/sdk/remote_config.h"

namespace Veltrane::TesselonEngine {

class AppDomain : public engine::Component {
 public:
  static constexpr const char* kFirstOpenKey = "FirstOpen";
  static constexpr int kFirstOpenStars = 100;
  static constexpr const char* kRemoteConfigTestKey = "RemoteConfigTest";
  static constexpr float kRemoteConfigTestDefault = 0.65f;
  static constexpr const char* kCollectionUnlockNumKey = "CollectionUnlockNum";

  // True for the whole run when "FirstOpen" was 0 (or absent) at start; true before any start.
  static bool IsFirstOpenApp();
  // The analytics SDK family is usable (the same flag AppAnalyticHandler gates on).
  static bool IsFirebaseInitialized();

  // Logs the token masked.
  static void OnTokenReceived(const std::string& token);
  // The first and last four characters of a token; a short one is all stars.
  static std::string MaskToken(std::string_view token);
  static void OnMessageReceived(const engine::PushMessage& message);
  static void ConfigUpdateListenerEventHandler(const engine::RemoteConfigUpdate& update);

  // Starts remote configuration; the task completes after the two values have been logged.
  static engine::Task<void> InitializeFirebaseComponents();
  // Completes when the defaults are set and fetch-and-activate has finished (faulted if it failed).
  static engine::Task<void> InitializeRemoteConfig();

  // The other way to refresh remote values, unused at start: a fetch that ignores the cache,
  // then on the main thread the last fetch status and, after a successful fetch, an activate,
  // each step logged. The task completes once the last line is logged.
  static engine::Task<void> FetchDataAsync();

  // The flags as at process start (tests).
  static void ResetForTests();

 protected:
  void OnCreated() override;
  void OnStarted() override {}
  void OnDisposed() override;

 private:
  void OnDependencies(const engine::Task<engine::AnalyticsDependencyStatus>& check);
  static void FetchComplete(const engine::Task<void>& fetch,
                            engine::TaskCompletionSource<void> done);

  engine::RemoteConfigListenerId updateListener_ = 0;
  std::shared_ptr<engine::RemoteConfigSdk> updateSource_;
};

}  // namespace Veltrane::TesselonEngine
