#pragma once
// The remote-configuration stand-in of the desktop build. A fetch reads the "remote" values from
// "remote_config.json" in the data folder: one JSON object whose members are numbers, texts or
// booleans (others are skipped; at most 64 KiB). No file means the fetch fails, as it would
// offline, and the defaults stay in force. Each fetch-and-activate, fetch that reads the file and
// activate is appended as one JSON line to "remote_config_events.jsonl", with the active values
// after it:
//   {"operation":"fetch_and_activate","ok":true,"changed":true,"values":{"k":1},"time":1712345678901}
// ("fetch" lines have "changed" false: nothing is activated yet).
// Calls complete on the calling thread. It never raises the update event.

#include <filesystem>
#include <mutex>

#include "engine/sdk/remote_config_store.h"

namespace engine {

class DesktopRemoteConfigSdk : public RemoteConfigSdk {
 public:
  static constexpr const char* kValuesFileName = "remote_config.json";
  static constexpr const char* kEventsFileName = "remote_config_events.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

  explicit DesktopRemoteConfigSdk(std::filesystem::path folder);
  static std::shared_ptr<DesktopRemoteConfigSdk> OpenDefault();  // in the data folder

  Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
  Task<bool> FetchAndActivateAsync() override;
  Task<void> FetchAsync(std::chrono::seconds cacheExpiration) override;
  RemoteConfigInfo Info() const override { return store_.Info(); }
  Task<bool> ActivateAsync() override;
  RemoteConfigValue GetValue(std::string_view key) const override;
  RemoteConfigListenerId AddConfigUpdateListener(RemoteConfigListener listener) override;
  bool RemoveConfigUpdateListener(RemoteConfigListenerId id) override;

 private:
  void Append(std::string_view operation, bool ok, bool changed);
  // Reads the values file into the store's fetched values; the reason when it cannot.
  std::optional<std::string> Fetch();

  std::filesystem::path folder_;
  RemoteConfigStore store_;
  std::mutex fileMutex_;
};

}  // namespace engine
