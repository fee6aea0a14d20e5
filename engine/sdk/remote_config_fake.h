#pragma once
// The scripted remote-configuration SDK of the tests. Every call is recorded in order (safe from
// any thread). SetDefaultsAsync, FetchAndActivateAsync, FetchAsync and ActivateAsync each take the
// next script queued for their kind, or succeed at once when none is queued: Succeed completes (a
// fetch first takes the values given to SetServiceValues), Fail faults with the script's message,
// Throttle fails a fetch as throttled for throttledFor, Never stays pending; afterFrames delays
// the settlement to the given AdvanceFrame call. A call scripted to Throw throws RemoteConfigError
// instead of returning a task. FetchAsync within the cache expiry of the last successful fetch
// completes at once without taking a script. RaiseUpdate raises the update event.

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/sdk/remote_config_store.h"
#include "engine/sdk/scripted_calls.h"

namespace engine {

class RemoteConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RemoteConfigCallKind {
  SetDefaults,
  FetchAndActivate,
  Fetch,
  Info,
  Activate,
  GetValue,
  AddListener,
  RemoveListener
};

struct RemoteConfigCall {
  RemoteConfigCallKind kind = RemoteConfigCallKind::GetValue;
  std::string key;                         // GetValue only
  std::chrono::seconds cacheExpiration{};  // Fetch only
  bool operator==(const RemoteConfigCall&) const = default;
};

struct RemoteConfigScript {
  enum class Outcome { Succeed, Fail, Never, Throw, Throttle };
  Outcome outcome = Outcome::Succeed;
  int afterFrames = 0;
  std::string message = "scripted failure";
  std::chrono::seconds throttledFor{};

  static RemoteConfigScript Succeed(int afterFrames = 0) {
    return {Outcome::Succeed, afterFrames, {}};
  }
  static RemoteConfigScript Fail(std::string message = "scripted failure", int afterFrames = 0) {
    return {Outcome::Fail, afterFrames, std::move(message)};
  }
  static RemoteConfigScript Never() { return {Outcome::Never, 0, {}}; }
  static RemoteConfigScript Throw(std::string message = "scripted throw") {
    return {Outcome::Throw, 0, std::move(message)};
  }
  static RemoteConfigScript Throttle(std::chrono::seconds throttledFor) {
    return {Outcome::Throttle, 0, "scripted throttle", throttledFor};
  }
};

class FakeRemoteConfigSdk : public RemoteConfigSdk {
 public:
  void Script(RemoteConfigCallKind kind, RemoteConfigScript script);
  // What the next successful fetches find on the service.
  void SetServiceValues(RemoteConfigStore::Values values);
  void RaiseUpdate(const RemoteConfigUpdate& update) const { store_.Raise(update); }
  void AdvanceFrame();
  // The time fetches are stamped with (the system clock until set).
  void SetNow(RemoteConfigStore::Clock::time_point now);

  Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
  Task<bool> FetchAndActivateAsync() override;
  Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
  RemoteConfigInfo Info() const override;
  Task<bool> ActivateAsync() override;
  RemoteConfigValue GetValue(std::string_view key) const override;
  RemoteConfigListenerId AddConfigUpdateListener(RemoteConfigListener listener) override;
  bool RemoveConfigUpdateListener(RemoteConfigListenerId id) override;

  std::vector<RemoteConfigCall> Calls() const;
  std::vector<RemoteConfigCallKind> CallKinds() const;
  int ListenerCount() const { return store_.ListenerCount(); }
  const RemoteConfigStore& Store() const { return store_; }

 private:
  struct Pending {
    RemoteConfigScript script;
    std::function<void(const RemoteConfigScript&)> settle;
  };

  RemoteConfigScript Next(RemoteConfigCallKind kind);
  RemoteConfigStore::Clock::time_point Now() const;
  // Settles a fetch as scripted: the service's values on success; false when it failed.
  bool SettleFetch(const RemoteConfigScript& script);
  void Record(RemoteConfigCall call) const;
  // Runs settle now or after the scripted frames; Never drops it.
  void Schedule(RemoteConfigScript script, std::function<void(const RemoteConfigScript&)> settle);

  mutable std::mutex mutex_;
  // The settlements stay outside ScriptedCalls: calls arrive from any thread, and a settlement
  // must run without the lock held because it may call back in.
  ScriptedCalls<RemoteConfigCallKind, RemoteConfigScript> scripts_;
  std::vector<Pending> pending_;
  RemoteConfigStore::Values serviceValues_;
  std::optional<RemoteConfigStore::Clock::time_point> now_;
  mutable std::vector<RemoteConfigCall> calls_;
  RemoteConfigStore store_;
};

}  // namespace engine
