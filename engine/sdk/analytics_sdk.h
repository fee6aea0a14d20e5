#pragma once
// The analytics SDK family as the game sees it: a dependency check at start and fire-and-forget
// events with typed parameters. Analytics() is the SDK the game uses; unless one was installed,
// the first call opens the desktop stand-in (DesktopAnalyticsSdk), which appends every event to a
// JSON-lines file in the data folder. Tests install a FakeAnalyticsSdk. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/task.h"

namespace engine {

// One event parameter: a name with a text, 64-bit integer or double value.
struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  std::string name;
  Value value;

  static AnalyticsParameter Text(std::string name, std::string value) {
    return {std::move(name), Value(std::move(value))};
  }
  static AnalyticsParameter Integer(std::string name, std::int64_t value) {
    return {std::move(name), Value(value)};
  }
  static AnalyticsParameter Double(std::string name, double value) {
    return {std::move(name), Value(value)};
  }
  bool operator==(const AnalyticsParameter&) const = default;
};

enum class AnalyticsDependencyStatus { Available, Unavailable };

// What an SDK call throws when the SDK refuses it.
class AnalyticsSdkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Settles once the SDK knows whether everything it needs is present; events are only worth
  // sending after it completed with Available.
  virtual Task<AnalyticsDependencyStatus> CheckDependencies() = 0;

  // An event with one text parameter.
  virtual void LogEvent(std::string_view eventName, std::string_view parameterName,
                        std::string_view parameterValue) = 0;
  // An event with any number of parameters, in the given order.
  virtual void LogEvent(std::string_view eventName,
                        std::span<const AnalyticsParameter> parameters) = 0;
};

AnalyticsSdk& Analytics();
// Installs an SDK and hands back the previous one (null if none was open yet). Installing null
// makes the next Analytics() open the desktop stand-in again.
std::unique_ptr<AnalyticsSdk> SetAnalytics(std::unique_ptr<AnalyticsSdk> sdk);

}  // namespace engine
