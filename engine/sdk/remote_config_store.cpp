#include "engine/sdk/remote_config_store.h"

#include <algorithm>

namespace engine {

void RemoteConfigStore::SetDefaults(RemoteConfigDefaults defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = std::move(defaults);
}

void RemoteConfigStore::SetFetched(Values fetched) {
  std::lock_guard lock(mutex_);
  fetched_ = std::move(fetched);
  hasFetched_ = true;
}

bool RemoteConfigStore::Activate() {
  std::lock_guard lock(mutex_);
  if (!hasFetched_) return false;
  hasFetched_ = false;
  const bool changed = fetched_ != active_;
  active_ = std::move(fetched_);
  fetched_.clear();
  return changed;
}

RemoteConfigValue RemoteConfigStore::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (auto it = active_.find(key); it != active_.end()) {
    return {it->second, RemoteConfigValue::Source::Remote};
  }
  if (auto it = defaults_.find(key); it != defaults_.end()) {
    return {it->second, RemoteConfigValue::Source::Default};
  }
  return {};
}

RemoteConfigStore::Values RemoteConfigStore::ActiveValues() const {
  std::lock_guard lock(mutex_);
  return active_;
}

void RemoteConfigStore::FetchStarted() {
  std::lock_guard lock(mutex_);
  info_.lastFetchStatus = RemoteConfigFetchStatus::Pending;
  info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::None;
}

void RemoteConfigStore::FetchSucceeded(Values fetched, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  fetched_ = std::move(fetched);
  hasFetched_ = true;
  everFetched_ = true;
  info_.lastFetchStatus = RemoteConfigFetchStatus::Success;
  info_.lastFetchFailureReason = RemoteConfigFetchFailureReason::None;
  info_.fetchTime = now;
}

void RemoteConfigStore::FetchFailed(RemoteConfigFetchFailureReason reason,
                                    Clock::time_point throttledEnd) {
  std::lock_guard lock(mutex_);
  info_.lastFetchStatus = RemoteConfigFetchStatus::Failure;
  info_.lastFetchFailureReason = reason;
  if (reason == RemoteConfigFetchFailureReason::Throttled) info_.throttledEndTime = throttledEnd;
}

RemoteConfigInfo RemoteConfigStore::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

bool RemoteConfigStore::HasFetchWithin(std::chrono::seconds maxAge, Clock::time_point now) const {
  std::lock_guard lock(mutex_);
  // A clock set back makes the last fetch look new; it counts as old instead.
  return everFetched_ && maxAge.count() > 0 && info_.fetchTime <= now &&
         now - info_.fetchTime < maxAge;
}

RemoteConfigListenerId RemoteConfigStore::AddListener(RemoteConfigListener listener) {
  std::lock_guard lock(mutex_);
  listeners_.emplace_back(++lastId_, std::make_shared<RemoteConfigListener>(std::move(listener)));
  return lastId_;
}

bool RemoteConfigStore::RemoveListener(RemoteConfigListenerId id) {
  std::lock_guard lock(mutex_);
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [id](const auto& entry) { return entry.first == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void RemoteConfigStore::Raise(const RemoteConfigUpdate& update) const {
  std::vector<std::shared_ptr<RemoteConfigListener>> snapshot;
  {
    std::lock_guard lock(mutex_);
    for (const auto& entry : listeners_)
      snapshot.push_back(entry.second);
  }
  for (const auto& listener : snapshot) {
    if (*listener) (*listener)(update);
  }
}

int RemoteConfigStore::ListenerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(listeners_.size());
}

}  // namespace engine
