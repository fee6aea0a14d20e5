#include "engine/sdk/remote_config_desktop.h"

#include <chrono>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {

namespace {

std::optional<RemoteConfigStore::Values> ReadValues(const std::filesystem::path& file,
                                                    std::string* reason) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    *reason = "no " + file.filename().string();
    return std::nullopt;
  }
  if (size > DesktopRemoteConfigSdk::kMaxFileBytes) {
    *reason = file.filename().string() + " is larger than 64 KiB";
    return std::nullopt;
  }
  TextReadResult read = ReadTextFile(file);
  if (!read.Ok()) {
    *reason = read.error.empty() ? "cannot read " + file.filename().string() : read.error;
    return std::nullopt;
  }
  std::string error;
  std::optional<Json> json = ParseJson(read.text, &error);
  if (!json || !json->is_object()) {
    *reason = file.filename().string() + " is not a JSON object";
    return std::nullopt;
  }
  RemoteConfigStore::Values values;
  for (const auto& [key, value] : json->items()) {
    if (value.is_boolean()) {
      values[key] = value.get<bool>();
    } else if (value.is_number_integer()) {
      values[key] = value.get<std::int64_t>();
    } else if (value.is_number()) {
      values[key] = value.get<double>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    }
  }
  return values;
}

OrderedJson ValueJson(const RemoteConfigValue::Data& data) {
  if (const auto* b = std::get_if<bool>(&data)) return *b;
  if (const auto* i = std::get_if<std::int64_t>(&data)) return *i;
  if (const auto* d = std::get_if<double>(&data)) return *d;
  if (const auto* s = std::get_if<std::string>(&data)) return *s;
  return nullptr;
}

}  // namespace

DesktopRemoteConfigSdk::DesktopRemoteConfigSdk(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

std::shared_ptr<DesktopRemoteConfigSdk> DesktopRemoteConfigSdk::OpenDefault() {
  return std::make_shared<DesktopRemoteConfigSdk>(DataFolder::Root());
}

Task<void> DesktopRemoteConfigSdk::SetDefaultsAsync(RemoteConfigDefaults defaults) {
  store_.SetDefaults(std::move(defaults));
  return CompletedTask();
}

std::optional<std::string> DesktopRemoteConfigSdk::Fetch() {
  store_.FetchStarted();
  std::string reason;
  std::optional<RemoteConfigStore::Values> values = ReadValues(folder_ / kValuesFileName, &reason);
  if (!values) {
    store_.FetchFailed(RemoteConfigFetchFailureReason::Error);
    return "Remote configuration fetch failed: " + reason;
  }
  store_.FetchSucceeded(std::move(*values), RemoteConfigStore::Clock::now());
  return std::nullopt;
}

Task<void> DesktopRemoteConfigSdk::FetchAsync(std::chrono::seconds cacheExpiration) {
  if (store_.HasFetchWithin(cacheExpiration, RemoteConfigStore::Clock::now())) {
    return CompletedTask();
  }
  const std::optional<std::string> failure = Fetch();
  Append("fetch", !failure, false);
  TaskCompletionSource<void> source;
  if (failure) {
    source.SetFault(*failure);
  } else {
    source.SetResult();
  }
  return source.GetTask();
}

Task<bool> DesktopRemoteConfigSdk::FetchAndActivateAsync() {
  TaskCompletionSource<bool> source;
  if (const std::optional<std::string> failure = Fetch()) {
    Append("fetch_and_activate", false, false);
    source.SetFault(*failure);
    return source.GetTask();
  }
  const bool changed = store_.Activate();
  Append("fetch_and_activate", true, changed);
  source.SetResult(changed);
  return source.GetTask();
}

Task<bool> DesktopRemoteConfigSdk::ActivateAsync() {
  const bool changed = store_.Activate();
  Append("activate", true, changed);
  return FromResult(changed);
}

RemoteConfigValue DesktopRemoteConfigSdk::GetValue(std::string_view key) const {
  return store_.GetValue(key);
}

RemoteConfigListenerId DesktopRemoteConfigSdk::AddConfigUpdateListener(
    RemoteConfigListener listener) {
  return store_.AddListener(std::move(listener));
}

bool DesktopRemoteConfigSdk::RemoveConfigUpdateListener(RemoteConfigListenerId id) {
  return store_.RemoveListener(id);
}

void DesktopRemoteConfigSdk::Append(std::string_view operation, bool ok, bool changed) {
  OrderedJson line = OrderedJson::object();
  line["operation"] = std::string(operation);
  line["ok"] = ok;
  line["changed"] = changed;
  OrderedJson values = OrderedJson::object();
  for (const auto& [key, value] : store_.ActiveValues())
    values[key] = ValueJson(value);
  line["values"] = std::move(values);
  line["time"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  // Fetches may come from several worker threads; one writer at a time keeps lines whole.
  std::lock_guard lock(fileMutex_);
  CreateFolders(folder_);
  std::ofstream out(folder_ / kEventsFileName, std::ios::binary | std::ios::app);
  if (out) out << DumpCompact(line) << '\n';
}

}  // namespace engine
