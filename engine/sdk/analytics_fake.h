#pragma once
// The scripted analytics SDK of the tests. Every call is recorded in order. Each call takes the
// next script queued for its kind, or succeeds at once when none is queued:
// - a log call that is scripted to fail is recorded and then throws AnalyticsSdkError with the
//   script's message (so callers' error paths can be driven);
// - a dependency check settles as scripted: Available (Succeed), Unavailable (Fail), faulted with
//   the message (Fault) or never (Never), at once or after the given number of AdvanceFrame calls.

#include <deque>
#include <string>
#include <vector>

#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/scripted_calls.h"

namespace engine {

enum class AnalyticsCallKind { CheckDependencies, LogEventText, LogEventParameters };

struct AnalyticsCall {
  AnalyticsCallKind kind = AnalyticsCallKind::LogEventParameters;
  std::string eventName;                       // empty for CheckDependencies
  std::vector<AnalyticsParameter> parameters;  // LogEventText: its one parameter
  bool operator==(const AnalyticsCall&) const = default;
};

struct AnalyticsScript {
  enum class Outcome { Succeed, Fail, Fault, Never };
  Outcome outcome = Outcome::Succeed;
  int afterFrames = 0;
  std::string message = "scripted failure";

  static AnalyticsScript Succeed(int afterFrames = 0) {
    return {Outcome::Succeed, afterFrames, {}};
  }
  static AnalyticsScript Fail(std::string message = "scripted failure", int afterFrames = 0) {
    return {Outcome::Fail, afterFrames, std::move(message)};
  }
  static AnalyticsScript Fault(std::string message = "scripted fault", int afterFrames = 0) {
    return {Outcome::Fault, afterFrames, std::move(message)};
  }
  static AnalyticsScript Never() { return {Outcome::Never, 0, {}}; }
};

class FakeAnalyticsSdk : public AnalyticsSdk {
 public:
  // Log calls scripted under LogEventText or LogEventParameters.
  void Script(AnalyticsCallKind kind, AnalyticsScript script);

  Task<AnalyticsDependencyStatus> CheckDependencies() override;
  void LogEvent(std::string_view eventName, std::string_view parameterName,
                std::string_view parameterValue) override;
  void LogEvent(std::string_view eventName,
                std::span<const AnalyticsParameter> parameters) override;

  // One frame passes for the delayed dependency checks; those that are due settle now.
  void AdvanceFrame();

  const std::vector<AnalyticsCall>& Calls() const { return calls_; }
  // The names of the logged events (not the checks), in order.
  std::vector<std::string> EventNames() const;
  void ClearCalls() { calls_.clear(); }

 private:
  struct PendingCheck {
    AnalyticsScript script;
    TaskCompletionSource<AnalyticsDependencyStatus> source;
  };

  AnalyticsScript Next(AnalyticsCallKind kind);
  static void Settle(PendingCheck& check);
  void Record(AnalyticsCall call);

  ScriptedCalls<AnalyticsCallKind, AnalyticsScript> scripted_;
  std::vector<AnalyticsCall> calls_;
};

// Installs a fresh FakeAnalyticsSdk as Analytics() for one scope, then puts the previous SDK back.
using ScopedFakeAnalytics = ScopedFake<FakeAnalyticsSdk, AnalyticsSdk, &SetAnalytics>;

}  // namespace engine
