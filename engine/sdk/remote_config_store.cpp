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
