#pragma once
// Turns an event record into SDK parameters: its JSON members in order, a string as a text
// parameter, a floating-point number read as a single-precision float and sent as a double (so
// 0.1 arrives as 0.10000000149011612), an integer read as a 32-bit int and sent as a 64-bit
// integer; null, booleans and nested values are left out.

#include <vector>

#include "engine/io/json_helpers.h"
#include "engine/sdk/analytics_sdk.h"
#include "startup/analytics_records.h"

namespace Veltrane::TesselonEngine::Analytics {

class AnalyticsParameters {
 public:
  static std::vector<engine::AnalyticsParameter> FromRecord(const AnalyticRecord& record);
  // Throws std::out_of_range for an integer that does not fit 32 bits.
  static std::vector<engine::AnalyticsParameter> FromJson(const engine::OrderedJson& object);
};

}  // namespace Veltrane::TesselonEngine::Analytics
