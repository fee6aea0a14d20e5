#pragma once
// The value table and the update listeners behind a remote-configuration SDK: defaults, fetched
// values waiting for activation, active values, and the outcome of the last fetch. Every member is
// safe to call from any thread. Listeners are called on the thread that raises, from a snapshot:
// one removed meanwhile may still be called by a raise that had begun.

#include <mutex>
#include <vector>

#include "engine/sdk/remote_config.h"

namespace engine {

class RemoteConfigStore {
 public:
  using Values = std::map<std::string, RemoteConfigValue::Data, std::less<>>;
  using Clock = RemoteConfigInfo::Clock;

  void SetDefaults(RemoteConfigDefaults defaults);  // replaces every default
  void SetFetched(Values fetched);
  // Fetched values become the active ones: true when that changed any active value.
  bool Activate();
  // Active remote value, else default, else the static value.
  RemoteConfigValue GetValue(std::string_view key) const;
  Values ActiveValues() const;

  // The last fetch: under way, done (its values wait for activation) or failed.
  void FetchStarted();
  void FetchSucceeded(Values fetched, Clock::time_point now);
  void FetchFailed(RemoteConfigFetchFailureReason reason, Clock::time_point throttledEnd = {});
  RemoteConfigInfo Info() const;
  // True when a fetch succeeded less than maxAge before now.
  bool HasFetchWithin(std::chrono::seconds maxAge, Clock::time_point now) const;

  RemoteConfigListenerId AddListener(RemoteConfigListener listener);
  bool RemoveListener(RemoteConfigListenerId id);
  void Raise(const RemoteConfigUpdate& update) const;
  int ListenerCount() const;

 private:
  mutable std::mutex mutex_;
  RemoteConfigDefaults defaults_;
  Values fetched_;
  bool hasFetched_ = false;
  Values active_;
  RemoteConfigInfo info_;
  bool everFetched_ = false;
  std::vector<std::pair<RemoteConfigListenerId, std::shared_ptr<RemoteConfigListener>>> listeners_;
  RemoteConfigListenerId lastId_ = 0;
};

}  // namespace engine
