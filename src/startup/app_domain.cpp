/*
 * Brings up the start-up object, then drives analytics, push and remote configuration through a
 * chain of asynchronous tasks. OnCreated settles the first-start flag and starts the dependency
 * check, and its answer arrives in OnDependencies, which marks analytics ready before it logs
 * events or subscribes handlers. Remote configuration then runs as nested tasks: set the defaults,
 * fetch and activate, read two values, each step started when the one before it has settled.
 * TaskCompletionSource objects copied into the lambdas link these steps to the tasks handed to
 * callers. OnDisposed undoes the one subscription that is tied to this component.
 */
#include "startup/app_domain.h"

#include <ctime>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/preference_store.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "startup/analytics_ready.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "startup/startup_sdk_hooks.h"

namespace Veltrane::TesselonEngine {

namespace {

// Starts as true and is overwritten by OnCreated, so a reader that comes earlier sees a first
// start.
bool firstOpenApp = true;

using Analytics::AnalyticsReady;

// The switch has no default label, so a compiler can warn when an enumerator is added; a value
// outside the two cases ends up as "Unknown".
std::string_view StatusName(engine::AnalyticsDependencyStatus status) {
  switch (status) {
    case engine::AnalyticsDependencyStatus::Available:
      return "Available";
    case engine::AnalyticsDependencyStatus::Unavailable:
      return "Unavailable";
  }
  return "Unknown";
}

// The separator goes in front of every key but the first, so {"a", "b"} with ", " gives "a, b",
// one key gives just itself and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& keys, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += separator;
    out += keys[i];
  }
  return out;
}

// Runs `work` on the worker executor once `task` has settled, whatever the outcome.
template <class T, class F>
void ContinueOnWorker(const engine::Task<T>& task, F work) {
  // The lambda is mutable because it moves `work` out of its capture, so it can serve only one
  // settlement. The settled task is not passed on: work that cares about the outcome has to find
  // it out by itself.
  task.OnSettled([work = std::move(work)](const auto&) mutable {
    engine::Executor& executor = StartupSdkHooks::WorkerExecutor();
    executor.Execute(std::move(work));
  });
}

// "2026-12-29 22:40:05 UTC".
std::string UtcText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  // gmtime_r fills the caller's struct instead of a shared static one, so calls on different
  // threads do not overwrite each other. It returns null when the year does not fit, and the raw
  // count of seconds is logged instead.
  if (gmtime_r(&seconds, &utc) == nullptr) return std::to_string(seconds);
  // A four-digit year needs 23 characters and the terminator; even the longest year an int can
  // hold needs 31 bytes in total.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

bool AppDomain::IsFirstOpenApp() {
  return firstOpenApp;
}

bool AppDomain::IsFirebaseInitialized() {
  return AnalyticsReady::IsFirebaseInitialized();
}

// The ready flag lives in AnalyticsReady, so both places have to be reset together.
void AppDomain::ResetForTests() {
  firstOpenApp = true;
  AnalyticsReady::SetFirebaseInitialized(false);
}

void AppDomain::OnCreated() {
  engine::DontDestroyOnLoad(GetGameObject());
  // The default of 0 makes a missing key count as a first start: absent gives 0 == 0, so true and
  // the stars are granted, while a stored 1 gives false and no grant. The preference is only read
  // here, not written.
  firstOpenApp = engine::Preferences().GetInt(kFirstOpenKey, 0) == 0;
  Services::SaveGameService::Init();
  if (firstOpenApp) Services::SaveAppService::AddDiamand(kFirstOpenStars);

  try {
    engine::Task<engine::AnalyticsDependencyStatus> check = engine::Analytics().CheckDependencies();
    // The callback holds a handle rather than `this`, because the check can answer after the
    // component is gone and a raw pointer would then dangle.
    auto self = HandleOf<AppDomain>();
    check.Then([self](const engine::Task<engine::AnalyticsDependencyStatus>& settled) {
      // A start-up object gone before the check answered belongs to a run that is ending.
      if (AppDomain* domain = self.Get()) domain->OnDependencies(settled);
    });
  } catch (const std::exception& e) {
    // Reached only when starting the check throws; a check that starts and fails later is reported
    // as a faulted task in OnDependencies.
    engine::Log::Error(std::string("InitFirebaseSDK Failed  error:") + e.what());
  }
}

// Fault and cancellation are ruled out first, so Result() is read only from a task that has one.
// Each early return leaves the ready flag false and nothing subscribed.
void AppDomain::OnDependencies(const engine::Task<engine::AnalyticsDependencyStatus>& check) {
  if (check.IsFaulted()) {
    engine::Log::Error("InitFirebaseSDK Failed  error:" + check.FaultMessage());
    return;
  }
  if (check.IsCancelled()) {
    engine::Log::Error("Could not resolve all Firebase dependencies: {0}", "Cancelled");
    return;
  }
  if (check.Result() != engine::AnalyticsDependencyStatus::Available) {
    engine::Log::Error("Could not resolve all Firebase dependencies: {0}",
                       StatusName(check.Result()));
    return;
  }
  StartupSdkHooks::ObtainDefaultApp();
  StartupSdkHooks::ReportUncaughtExceptionsAsFatal(true);
  // Must come before the two launch events: AppAnalyticHandler gates on this flag, so events
  // logged earlier would not pass.
  AnalyticsReady::SetFirebaseInitialized(true);
  using Analytics::AppAnalyticEventName;
  using Analytics::AppAnalyticHandler;
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::app_launch_screen_show, "", "");
  AppAnalyticHandler::LogEvent(AppAnalyticEventName::sdk_init_complete, "", "");

  engine::PushMessagingSdk& push = engine::PushMessaging();
  // Both handlers are static and hold no pointer to this component, so they do not depend on its
  // lifetime.
  push.SubscribeTokenReceived(&AppDomain::OnTokenReceived);
  push.SubscribeMessageReceived(&AppDomain::OnMessageReceived);

  // The instance is kept so that OnDisposed removes the listener from the very object it was added
  // to, whatever engine::RemoteConfig() returns by then.
  updateSource_ = engine::RemoteConfig();
  updateListener_ =
      updateSource_->AddConfigUpdateListener(&AppDomain::ConfigUpdateListenerEventHandler);
  // The returned task is dropped on purpose of flow: nothing at start-up waits for remote values.
  InitializeFirebaseComponents();
}

void AppDomain::OnDisposed() {
  // An id of 0 means no listener was added, as when the dependency check failed or has not
  // answered. Clearing both fields afterwards makes a second call do nothing.
  if (updateSource_ && updateListener_ != 0) {
    updateSource_->RemoveConfigUpdateListener(updateListener_);
  }
  updateListener_ = 0;
  updateSource_.reset();
}

engine::Task<void> AppDomain::InitializeFirebaseComponents() {
  engine::Log::Info("RemoteConfig InitializeFirebaseComponents...");
  // The copy captured below and this one share their state, so SetResult in the worker lambda
  // completes the task returned here.
  engine::TaskCompletionSource<void> logged;
  std::vector<engine::Task<void>> tasks{InitializeRemoteConfig()};
  // The continuation also runs when InitializeRemoteConfig faulted or was cancelled, so the values
  // logged are whatever the SDK holds at that moment, and the failure is not passed on to the
  // returned task.
  ContinueOnWorker(engine::WhenAll(std::move(tasks)), [logged]() mutable {
    std::shared_ptr<engine::RemoteConfigSdk> config = engine::RemoteConfig();
    engine::Log::Info("RemoteConfig initialized...");
    // The float default 0.65f is stored as a double of about 0.64999998; narrowing it back gives
    // the same float again.
    const float remoteConfigTest =
        static_cast<float>(config->GetValue(kRemoteConfigTestKey).DoubleValue());
    engine::Log::Info("RemoteConfig initialized..remoteConfigTest: {0}", remoteConfigTest);
    const std::int64_t collectionUnlockNum = config->GetValue(kCollectionUnlockNumKey).LongValue();
    engine::Log::Info("RemoteConfig initialized...CollectionUnlockNum: {0}", collectionUnlockNum);
    logged.SetResult();
  });
  return logged.GetTask();
}

// Bridges two SDK calls into one task. An exception thrown while either call is being started
// becomes a fault of that task, so callers have a single place to look for failures.
engine::Task<void> AppDomain::InitializeRemoteConfig() {
  engine::Log::Info("RemoteConfig InitializeRemoteConfig 00...");
  engine::TaskCompletionSource<void> fetched;
  std::shared_ptr<engine::RemoteConfigSdk> config = engine::RemoteConfig();
  engine::RemoteConfigDefaults defaults{
      {kRemoteConfigTestKey, static_cast<double>(kRemoteConfigTestDefault)}};
  engine::Task<void> defaultsSet;
  try {
    defaultsSet = config->SetDefaultsAsync(std::move(defaults));
  } catch (...) {
    fetched.SetFault(std::current_exception());
    return fetched.GetTask();
  }
  // Waiting for the defaults keeps the fetch from overtaking them. Their outcome is not examined,
  // so the fetch is tried even if setting them failed. Capturing `config` keeps the SDK instance
  // alive until the worker has run.
  ContinueOnWorker(defaultsSet, [config, fetched]() mutable {
    engine::Log::Info("RemoteConfig InitializeRemoteConfig 11...");
    try {
      config->FetchAndActivateAsync().OnSettled([fetched](const auto& state) mutable {
        // Exactly one branch settles `fetched`. The original exception is preferred because it
        // keeps its type; the message text is the fallback when there is none.
        if (state->Status() == engine::TaskStatus::Completed) {
          fetched.SetResult();
        } else if (state->Status() == engine::TaskStatus::Cancelled) {
          fetched.SetCancelled();
        } else if (state->Exception()) {
          fetched.SetFault(state->Exception());
        } else {
          fetched.SetFault(state->Message());
        }
      });
    } catch (...) {
      fetched.SetFault(std::current_exception());
    }
  });
  return fetched.GetTask();
}

engine::Task<void> AppDomain::FetchDataAsync() {
  engine::Log::Info("RemoteConfig Fetching data...");
  engine::TaskCompletionSource<void> done;
  engine::Task<void> fetch;
  try {
    // A maximum cache age of zero makes any stored values count as stale.
    fetch = engine::RemoteConfig()->FetchAsync(std::chrono::seconds(0));
  } catch (...) {
    // A throw from the call is turned into a task that has already faulted, so FetchComplete runs
    // on this path too and `done` is still settled.
    engine::TaskCompletionSource<void> thrown;
    thrown.SetFault(std::current_exception());
    fetch = thrown.GetTask();
  }
  fetch.Then([done](const engine::Task<void>& settled) { FetchComplete(settled, done); });
  return done.GetTask();
}

// The fetch task only chooses the first log line. What happens next depends on the SDK's own last
// fetch status, so a cancelled or faulted fetch still leads to an activate if that status is
// Success. Every path here ends in SetResult: callers learn that the work is over, not whether it
// succeeded.
void AppDomain::FetchComplete(const engine::Task<void>& fetch,
                              engine::TaskCompletionSource<void> done) {
  if (fetch.IsCancelled()) {
    engine::Log::Info("RemoteConfig Fetch canceled.");
  } else if (fetch.IsFaulted()) {
    engine::Log::Info("RemoteConfig Fetch encountered an error.");
  } else {
    engine::Log::Info("RemoteConfig Fetch completed successfully!");
  }
  std::shared_ptr<engine::RemoteConfigSdk> config = engine::RemoteConfig();
  const engine::RemoteConfigInfo info = config->Info();
  switch (info.lastFetchStatus) {
    case engine::RemoteConfigFetchStatus::Success: {
      engine::Task<bool> activated;
      try {
        activated = config->ActivateAsync();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("RemoteConfig activate failed: ") + e.what());
        done.SetResult();
        return;
      }
      // The fetch time is copied into the lambda because `info` is a local that is gone when the
      // activate settles.
      activated.Then([done, fetchTime = info.fetchTime](const engine::Task<bool>&) mutable {
        engine::Log::Info("RemoteConfig Remote data loaded and ready (last fetch time {0}).",
                          UtcText(fetchTime));
        done.SetResult();
      });
      // Returns instead of breaking, since the lambda above completes `done`; reaching the
      // SetResult at the end would complete it too early and then a second time.
      return;
    }
    case engine::RemoteConfigFetchStatus::Failure:
      // The end time is read only for a throttled fetch, the one reason it belongs to.
      if (info.lastFetchFailureReason == engine::RemoteConfigFetchFailureReason::Throttled) {
        engine::Log::Info("RemoteConfig Fetch throttled until {0}", UtcText(info.throttledEndTime));
      } else {
        engine::Log::Info("RemoteConfig Fetch failed for unknown reason");
      }
      break;
    case engine::RemoteConfigFetchStatus::Pending:
      engine::Log::Info("RemoteConfig Latest Fetch call still pending.");
      break;
  }
  done.SetResult();
}

// The update names the changed keys, and ActivateAsync is what puts their new values in force. An
// update that carries an error is logged and activates nothing.
void AppDomain::ConfigUpdateListenerEventHandler(const engine::RemoteConfigUpdate& update) {
  if (update.error != engine::RemoteConfigUpdateError::None) {
    engine::Log::Info("RemoteConfig Error occurred while listening: {0}",
                      engine::RemoteConfigUpdateErrorName(update.error));
    return;
  }
  engine::Log::Info("RemoteConfig Updated keys: " + Join(update.updatedKeys, ", "));
  engine::Task<bool> activated;
  try {
    activated = engine::RemoteConfig()->ActivateAsync();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("RemoteConfig activate failed: ") + e.what());
    return;
  }
  activated.Then(
      [](const engine::Task<bool>&) { engine::Log::Error("RemoteConfig success finished."); });
}

std::string AppDomain::MaskToken(std::string_view token) {
  // The token addresses this device: logs keep only enough to tell two tokens apart.
  constexpr size_t kShown = 4;
  // Up to 12 characters nothing is shown. From 13 on, 8 are shown and at least 5 stay hidden:
  // "abcdefghijklm" becomes "abcd...jklm".
  if (token.size() <= 3 * kShown) return std::string(token.size(), '*');
  return std::string(token.substr(0, kShown)) + "..." +
         std::string(token.substr(token.size() - kShown));
}

void AppDomain::OnTokenReceived(const std::string& token) {
  engine::Log::Info("Received Registration Token: " + MaskToken(token));
}

void AppDomain::OnMessageReceived(const engine::PushMessage& message) {
  // Only the sender is logged; the content of the message stays out of the log.
  engine::Log::Info("Received a new message from: " + message.from);
}

}  // namespace Veltrane::TesselonEngine
