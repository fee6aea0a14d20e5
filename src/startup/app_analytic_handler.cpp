/*
 * Forwards events to the analytics SDK once Firebase is initialized and drops them before that;
 * record events are first converted to a parameter list.
 */
#include "startup/app_analytic_handler.h"

#include <vector>

#include "engine/sdk/analytics_sdk.h"
#include "startup/analytics_parameters.h"
#include "startup/analytics_ready.h"

namespace Veltrane::TesselonEngine::Analytics {

void AppAnalyticHandler::LogEvent(std::string_view eventName, std::string_view parameterName,
                                  std::string_view parameterValue) {
  if (!AnalyticsReady::IsFirebaseInitialized()) return;
  engine::Analytics().LogEvent(eventName, parameterName, parameterValue);
}

void AppAnalyticHandler::LogEventWithObject(std::string_view eventName,
                                            const AnalyticRecord& data) {
  // Checked before the conversion, so a dropped event does no conversion work and cannot raise a
  // conversion error.
  if (!AnalyticsReady::IsFirebaseInitialized()) return;
  const std::vector<engine::AnalyticsParameter> parameters = AnalyticsParameters::FromRecord(data);
  engine::Analytics().LogEvent(eventName, parameters);
}

// The function-local static is constructed on the first call and shared by all later ones.
AppAnalyticCache& AppAnalyticCache::Instance() {
  static AppAnalyticCache cache;
  return cache;
}

}  // namespace Veltrane::TesselonEngine::Analytics
