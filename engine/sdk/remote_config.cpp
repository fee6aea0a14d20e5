#include "engine/sdk/remote_config.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <sstream>

#include "engine/sdk/remote_config_desktop.h"

namespace engine {

namespace {

std::int64_t SaturatingLong(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = 9223372036854775807.0;  // rounds up to 2^63
  if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::mutex& SlotMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<RemoteConfigSdk>& Slot() {
  static std::shared_ptr<RemoteConfigSdk> sdk;
  return sdk;
}

}  // namespace

double RemoteConfigValue::DoubleValue() const {
  if (const auto* b = std::get_if<bool>(&data_)) return *b ? 1.0 : 0.0;
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&data_)) return *d;
  if (const auto* s = std::get_if<std::string>(&data_)) {
    double value = 0.0;
    const char* end = s->data() + s->size();
    auto [ptr, ec] = std::from_chars(s->data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0.0;
  }
  return 0.0;
}

std::int64_t RemoteConfigValue::LongValue() const {
  if (const auto* b = std::get_if<bool>(&data_)) return *b ? 1 : 0;
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
  if (const auto* d = std::get_if<double>(&data_)) return SaturatingLong(*d);
  if (const auto* s = std::get_if<std::string>(&data_)) {
    std::int64_t value = 0;
    const char* end = s->data() + s->size();
    auto [ptr, ec] = std::from_chars(s->data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
    return SaturatingLong(DoubleValue());
  }
  return 0;
}

bool RemoteConfigValue::BooleanValue() const {
  if (const auto* b = std::get_if<bool>(&data_)) return *b;
  if (const auto* s = std::get_if<std::string>(&data_)) {
    return *s == "true" || *s == "1" || *s == "yes" || *s == "on";
  }
  const double value = DoubleValue();
  return value < 0.0 || value > 0.0;  // NaN is false
}

std::string RemoteConfigValue::StringValue() const {
  if (const auto* b = std::get_if<bool>(&data_)) return *b ? "true" : "false";
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&data_)) {
    std::ostringstream out;
    out.precision(17);
    out << *d;
    return out.str();
  }
  if (const auto* s = std::get_if<std::string>(&data_)) return *s;
  return {};
}

std::string_view RemoteConfigUpdateErrorName(RemoteConfigUpdateError error) {
  switch (error) {
    case RemoteConfigUpdateError::None:
      return "None";
    case RemoteConfigUpdateError::StreamError:
      return "StreamError";
    case RemoteConfigUpdateError::NotFetched:
      return "NotFetched";
    case RemoteConfigUpdateError::MessageInvalid:
      return "MessageInvalid";
    case RemoteConfigUpdateError::Unavailable:
      return "Unavailable";
  }
  return "Unknown";
}

std::string_view RemoteConfigFetchStatusName(RemoteConfigFetchStatus status) {
  switch (status) {
    case RemoteConfigFetchStatus::Success:
      return "Success";
    case RemoteConfigFetchStatus::Failure:
      return "Failure";
    case RemoteConfigFetchStatus::Pending:
      return "Pending";
  }
  return "Unknown";
}

std::string_view RemoteConfigFetchFailureReasonName(RemoteConfigFetchFailureReason reason) {
  switch (reason) {
    case RemoteConfigFetchFailureReason::None:
      return "None";
    case RemoteConfigFetchFailureReason::Error:
      return "Error";
    case RemoteConfigFetchFailureReason::Throttled:
      return "Throttled";
  }
  return "Unknown";
}

std::shared_ptr<RemoteConfigSdk> RemoteConfig() {
  std::lock_guard lock(SlotMutex());
  auto& sdk = Slot();
  if (!sdk) sdk = DesktopRemoteConfigSdk::OpenDefault();
  return sdk;
}

std::shared_ptr<RemoteConfigSdk> SetRemoteConfig(std::shared_ptr<RemoteConfigSdk> sdk) {
  std::lock_guard lock(SlotMutex());
  std::shared_ptr<RemoteConfigSdk> previous = std::move(Slot());
  Slot() = std::move(sdk);
  return previous;
}

}  // namespace engine
