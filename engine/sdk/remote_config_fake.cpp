#include "engine/sdk/remote_config_fake.h"

namespace engine {

void FakeRemoteConfigSdk::Script(RemoteConfigCallKind kind, RemoteConfigScript script) {
  std::lock_guard lock(mutex_);
  scripts_.Queue(kind, std::move(script));
}

void FakeRemoteConfigSdk::SetServiceValues(RemoteConfigStore::Values values) {
  std::lock_guard lock(mutex_);
  serviceValues_ = std::move(values);
}

RemoteConfigScript FakeRemoteConfigSdk::Next(RemoteConfigCallKind kind) {
  std::lock_guard lock(mutex_);
  return scripts_.Next(kind, RemoteConfigScript::Succeed());
}

void FakeRemoteConfigSdk::Record(RemoteConfigCall call) const {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void FakeRemoteConfigSdk::Schedule(RemoteConfigScript script,
                                   std::function<void(const RemoteConfigScript&)> settle) {
  if (script.outcome == RemoteConfigScript::Outcome::Throw) throw RemoteConfigError(script.message);
  if (script.outcome == RemoteConfigScript::Outcome::Never) return;
  if (script.afterFrames <= 0) {
    settle(script);
    return;
  }
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(script), std::move(settle)});
}

void FakeRemoteConfigSdk::AdvanceFrame() {
  // Due settlements leave the list before they run: their continuations may call back in.
  std::vector<Pending> due;
  {
    std::lock_guard lock(mutex_);
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (--it->script.afterFrames <= 0) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const Pending& pending : due)
    pending.settle(pending.script);
}

Task<void> FakeRemoteConfigSdk::SetDefaultsAsync(RemoteConfigDefaults defaults) {
  Record({RemoteConfigCallKind::SetDefaults, {}});
  TaskCompletionSource<void> source;
  Schedule(Next(RemoteConfigCallKind::SetDefaults), [this, source, defaults = std::move(defaults)](
                                                        const RemoteConfigScript& script) mutable {
    if (script.outcome == RemoteConfigScript::Outcome::Fail) {
      source.SetFault(script.message);
      return;
    }
    store_.SetDefaults(std::move(defaults));
    source.SetResult();
  });
  return source.GetTask();
}

void FakeRemoteConfigSdk::SetNow(RemoteConfigStore::Clock::time_point now) {
  std::lock_guard lock(mutex_);
  now_ = now;
}

RemoteConfigStore::Clock::time_point FakeRemoteConfigSdk::Now() const {
  std::lock_guard lock(mutex_);
  return now_ ? *now_ : RemoteConfigStore::Clock::now();
}

bool FakeRemoteConfigSdk::SettleFetch(const RemoteConfigScript& script) {
  using Outcome = RemoteConfigScript::Outcome;
  if (script.outcome == Outcome::Fail) {
    store_.FetchFailed(RemoteConfigFetchFailureReason::Error);
    return false;
  }
  if (script.outcome == Outcome::Throttle) {
    store_.FetchFailed(RemoteConfigFetchFailureReason::Throttled, Now() + script.throttledFor);
    return false;
  }
  RemoteConfigStore::Values values;
  {
    std::lock_guard lock(mutex_);
    values = serviceValues_;
  }
  store_.FetchSucceeded(std::move(values), Now());
  return true;
}

Task<bool> FakeRemoteConfigSdk::FetchAndActivateAsync() {
  Record({RemoteConfigCallKind::FetchAndActivate, {}});
  TaskCompletionSource<bool> source;
  RemoteConfigScript script = Next(RemoteConfigCallKind::FetchAndActivate);
  if (script.outcome != RemoteConfigScript::Outcome::Throw) store_.FetchStarted();
  Schedule(std::move(script), [this, source](const RemoteConfigScript& script) mutable {
    if (!SettleFetch(script)) {
      source.SetFault(script.message);
      return;
    }
    source.SetResult(store_.Activate());
  });
  return source.GetTask();
}

Task<void> FakeRemoteConfigSdk::FetchAsync(std::chrono::seconds cacheExpiration) {
  Record({RemoteConfigCallKind::Fetch, {}, cacheExpiration});
  if (store_.HasFetchWithin(cacheExpiration, Now())) return CompletedTask();
  TaskCompletionSource<void> source;
  RemoteConfigScript script = Next(RemoteConfigCallKind::Fetch);
  if (script.outcome != RemoteConfigScript::Outcome::Throw) store_.FetchStarted();
  Schedule(std::move(script), [this, source](const RemoteConfigScript& script) mutable {
    if (!SettleFetch(script)) {
      source.SetFault(script.message);
      return;
    }
    source.SetResult();
  });
  return source.GetTask();
}

RemoteConfigInfo FakeRemoteConfigSdk::Info() const {
  Record({RemoteConfigCallKind::Info, {}});
  return store_.Info();
}

Task<bool> FakeRemoteConfigSdk::ActivateAsync() {
  Record({RemoteConfigCallKind::Activate, {}});
  TaskCompletionSource<bool> source;
  Schedule(Next(RemoteConfigCallKind::Activate),
           [this, source](const RemoteConfigScript& script) mutable {
             if (script.outcome == RemoteConfigScript::Outcome::Fail) {
               source.SetFault(script.message);
               return;
             }
             source.SetResult(store_.Activate());
           });
  return source.GetTask();
}

RemoteConfigValue FakeRemoteConfigSdk::GetValue(std::string_view key) const {
  Record({RemoteConfigCallKind::GetValue, std::string(key)});
  return store_.GetValue(key);
}

RemoteConfigListenerId FakeRemoteConfigSdk::AddConfigUpdateListener(RemoteConfigListener listener) {
  Record({RemoteConfigCallKind::AddListener, {}});
  return store_.AddListener(std::move(listener));
}

bool FakeRemoteConfigSdk::RemoveConfigUpdateListener(RemoteConfigListenerId id) {
  Record({RemoteConfigCallKind::RemoveListener, {}});
  return store_.RemoveListener(id);
}

std::vector<RemoteConfigCall> FakeRemoteConfigSdk::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<RemoteConfigCallKind> FakeRemoteConfigSdk::CallKinds() const {
  std::lock_guard lock(mutex_);
  std::vector<RemoteConfigCallKind> kinds;
  for (const RemoteConfigCall& call : calls_)
    kinds.push_back(call.kind);
  return kinds;
}

}  // namespace engine
