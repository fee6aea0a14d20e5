/*
 * Records each analytics call and lets a queued script decide how it ends. Both LogEvent overloads
 * and CheckDependencies keep the same order: append the call to calls_, then take one script for
 * that kind, so a call that ends in an error is still on record. Log calls act on the script
 * before returning; dependency checks hand back a task and settle it through scripted_, at once or
 * during a later AdvanceFrame.
 */
#include "engine/sdk/analytics_fake.h"

#include <algorithm>
#include <utility>

namespace engine {

void FakeAnalyticsSdk::Script(AnalyticsCallKind kind, AnalyticsScript script) {
  scripted_.Queue(kind, std::move(script));
}

AnalyticsScript FakeAnalyticsSdk::Next(AnalyticsCallKind kind) {
  return scripted_.Next(kind, AnalyticsScript::Succeed());
}

void FakeAnalyticsSdk::Record(AnalyticsCall call) {
  calls_.push_back(std::move(call));
}

Task<AnalyticsDependencyStatus> FakeAnalyticsSdk::CheckDependencies() {
  Record({AnalyticsCallKind::CheckDependencies, {}, {}});
  PendingCheck check{Next(AnalyticsCallKind::CheckDependencies), {}};
  // The task is taken while check still owns the source; after the move into the closure below,
  // check.source can no longer be used.
  Task<AnalyticsDependencyStatus> task = check.source.GetTask();
  if (check.script.outcome == AnalyticsScript::Outcome::Never) return task;
  // Copied out first because the closure takes over check, script included.
  const int afterFrames = check.script.afterFrames;
  // Settled checks are off the list before their continuations could call back into the fake.
  scripted_.Deliver(afterFrames, [check = std::move(check)]() mutable { Settle(check); });
  return task;
}

void FakeAnalyticsSdk::Settle(PendingCheck& check) {
  switch (check.script.outcome) {
    case AnalyticsScript::Outcome::Succeed:
      check.source.SetResult(AnalyticsDependencyStatus::Available);
      break;
    case AnalyticsScript::Outcome::Fail:
      // A failed check is a normal result, so the caller sees Unavailable; only Fault goes down
      // the error path.
      check.source.SetResult(AnalyticsDependencyStatus::Unavailable);
      break;
    case AnalyticsScript::Outcome::Fault:
      check.source.SetFault(check.script.message);
      break;
    case AnalyticsScript::Outcome::Never:
      break;
  }
}

void FakeAnalyticsSdk::AdvanceFrame() {
  scripted_.AdvanceFrame();
}

void FakeAnalyticsSdk::LogEvent(std::string_view eventName, std::string_view parameterName,
                                std::string_view parameterValue) {
  Record({AnalyticsCallKind::LogEventText,
          std::string(eventName),
          {AnalyticsParameter::Text(std::string(parameterName), std::string(parameterValue))}});
  AnalyticsScript script = Next(AnalyticsCallKind::LogEventText);
  // Never counts as success here and afterFrames is ignored, because a log call has no later
  // moment at which to report.
  if (script.outcome == AnalyticsScript::Outcome::Fail ||
      script.outcome == AnalyticsScript::Outcome::Fault) {
    throw AnalyticsSdkError(script.message);
  }
}

void FakeAnalyticsSdk::LogEvent(std::string_view eventName,
                                std::span<const AnalyticsParameter> parameters) {
  Record({AnalyticsCallKind::LogEventParameters, std::string(eventName),
          std::vector<AnalyticsParameter>(parameters.begin(), parameters.end())});
  AnalyticsScript script = Next(AnalyticsCallKind::LogEventParameters);
  if (script.outcome == AnalyticsScript::Outcome::Fail ||
      script.outcome == AnalyticsScript::Outcome::Fault) {
    throw AnalyticsSdkError(script.message);
  }
}

std::vector<std::string> FakeAnalyticsSdk::EventNames() const {
  std::vector<std::string> names;
  for (const AnalyticsCall& call : calls_) {
    // Events whose script threw are listed too, since they were recorded before the throw.
    if (call.kind != AnalyticsCallKind::CheckDependencies) names.push_back(call.eventName);
  }
  return names;
}

}  // namespace engine
