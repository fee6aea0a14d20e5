#include "engine/sdk/analytics_fake.h"

#include <algorithm>
#include <utility>

namespace engine {

void FakeAnalyticsSdk::Script(AnalyticsCallKind kind, AnalyticsScript script) {
  scripts_.emplace_back(kind, std::move(script));
}

AnalyticsScript FakeAnalyticsSdk::Next(AnalyticsCallKind kind) {
  auto it = std::find_if(scripts_.begin(), scripts_.end(),
                         [kind](const auto& entry) { return entry.first == kind; });
  if (it == scripts_.end()) return AnalyticsScript::Succeed();
  AnalyticsScript script = std::move(it->second);
  scripts_.erase(it);
  return script;
}

void FakeAnalyticsSdk::Record(AnalyticsCall call) {
  calls_.push_back(std::move(call));
}

Task<AnalyticsDependencyStatus> FakeAnalyticsSdk::CheckDependencies() {
  Record({AnalyticsCallKind::CheckDependencies, {}, {}});
  PendingCheck check{Next(AnalyticsCallKind::CheckDependencies), {}};
  Task<AnalyticsDependencyStatus> task = check.source.GetTask();
  if (check.script.outcome == AnalyticsScript::Outcome::Never) return task;
  if (check.script.afterFrames <= 0) {
    Settle(check);
  } else {
    pending_.push_back(std::move(check));
  }
  return task;
}

void FakeAnalyticsSdk::Settle(PendingCheck& check) {
  switch (check.script.outcome) {
    case AnalyticsScript::Outcome::Succeed:
      check.source.SetResult(AnalyticsDependencyStatus::Available);
      break;
    case AnalyticsScript::Outcome::Fail:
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
  // Settled checks leave the list before their continuations could call back into the fake.
  std::vector<PendingCheck> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->script.afterFrames <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (PendingCheck& check : due)
    Settle(check);
}

void FakeAnalyticsSdk::LogEvent(std::string_view eventName, std::string_view parameterName,
                                std::string_view parameterValue) {
  Record({AnalyticsCallKind::LogEventText,
          std::string(eventName),
          {AnalyticsParameter::Text(std::string(parameterName), std::string(parameterValue))}});
  AnalyticsScript script = Next(AnalyticsCallKind::LogEventText);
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
    if (call.kind != AnalyticsCallKind::CheckDependencies) names.push_back(call.eventName);
  }
  return names;
}

ScopedFakeAnalytics::ScopedFakeAnalytics() {
  auto sdk = std::make_unique<FakeAnalyticsSdk>();
  sdk_ = sdk.get();
  previous_ = SetAnalytics(std::move(sdk));
}

ScopedFakeAnalytics::~ScopedFakeAnalytics() {
  SetAnalytics(std::move(previous_));
}

}  // namespace engine
