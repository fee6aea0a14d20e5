#pragma once
// Remote configuration as the game sees it: in-app defaults, a fetch-and-activate from the
// service, a fetch alone (served from the last fetch while it is younger than the cache expiry)
// with the outcome of the last fetch, a plain activate, values by key, and an update event for
// values changed on the service. Unlike the other SDK slots this one is safe to use from any
// thread: the start-up's remote-configuration continuations run on worker threads. The values live
// in a RemoteConfigStore; each implementation says where fetched values come from.
//
// RemoteConfig() is the instance the game uses; unless one was installed, the first call opens
// the desktop stand-in (DesktopRemoteConfigSdk). Tests install a FakeRemoteConfigSdk. Callers keep
// the returned pointer for as long as they work with that instance.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/task.h"

namespace engine {

// One value: a default, an activated remote value, or nothing (the static value: 0, false, "").
class RemoteConfigValue {
 public:
  using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
  enum class Source { Static, Default, Remote };

  RemoteConfigValue() = default;
  RemoteConfigValue(Data data, Source source) : data_(std::move(data)), source_(source) {}

  // Numbers convert between each other (a double toward zero, saturating; NaN gives 0); text is
  // parsed as a whole and gives 0 when it is no number; true is 1. As a boolean, text is true only
  // for "true", "1", "yes" or "on", a number when it is not 0 (NaN is false).
  double DoubleValue() const;
  std::int64_t LongValue() const;
  bool BooleanValue() const;
  std::string StringValue() const;
  Source GetSource() const { return source_; }
  const Data& Raw() const { return data_; }

 private:
  Data data_;
  Source source_ = Source::Static;
};

using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue::Data, std::less<>>;

enum class RemoteConfigUpdateError {
  None = 0,
  StreamError = 1,
  NotFetched = 2,
  MessageInvalid = 3,
  Unavailable = 4
};

std::string_view RemoteConfigUpdateErrorName(RemoteConfigUpdateError error);

struct RemoteConfigUpdate {
  RemoteConfigUpdateError error = RemoteConfigUpdateError::None;
  std::vector<std::string> updatedKeys;
};

// Pending: no fetch has finished yet, or one is under way.
enum class RemoteConfigFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class RemoteConfigFetchFailureReason { None = 0, Error = 1, Throttled = 2 };

std::string_view RemoteConfigFetchStatusName(RemoteConfigFetchStatus status);
std::string_view RemoteConfigFetchFailureReasonName(RemoteConfigFetchFailureReason reason);

struct RemoteConfigInfo {
  using Clock = std::chrono::system_clock;
  RemoteConfigFetchStatus lastFetchStatus = RemoteConfigFetchStatus::Pending;
  RemoteConfigFetchFailureReason lastFetchFailureReason = RemoteConfigFetchFailureReason::None;
  Clock::time_point fetchTime{};         // of the last successful fetch; the epoch before one
  Clock::time_point throttledEndTime{};  // when a throttled service takes fetches again
  bool operator==(const RemoteConfigInfo&) const = default;
};

using RemoteConfigListenerId = std::uint64_t;  // 0 is never a listener
using RemoteConfigListener = std::function<void(const RemoteConfigUpdate&)>;

class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) = 0;
  // Completes once fetched values have been activated: true when activation changed anything.
  virtual Task<bool> FetchAndActivateAsync() = 0;
  // Fetches from the service unless the last successful fetch is younger than cacheExpiration
  // (zero always fetches). Fetched values wait for ActivateAsync. Faults when the fetch fails.
  virtual Task<void> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
  virtual RemoteConfigInfo Info() const = 0;
  virtual Task<bool> ActivateAsync() = 0;
  virtual RemoteConfigValue GetValue(std::string_view key) const = 0;

  virtual RemoteConfigListenerId AddConfigUpdateListener(RemoteConfigListener listener) = 0;
  virtual bool RemoveConfigUpdateListener(RemoteConfigListenerId id) = 0;
};

std::shared_ptr<RemoteConfigSdk> RemoteConfig();
// Installs an instance and hands back the previous one (null if none was open yet). Installing
// null makes the next RemoteConfig() open the desktop stand-in again.
std::shared_ptr<RemoteConfigSdk> SetRemoteConfig(std::shared_ptr<RemoteConfigSdk> sdk);

}  // namespace engine
