/*
 * Flattens the top level of a JSON object into typed analytics parameters; a record is first
 * turned into JSON and then takes the same path.
 */
#include "startup/analytics_parameters.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Veltrane::TesselonEngine::Analytics {

std::vector<engine::AnalyticsParameter> AnalyticsParameters::FromRecord(
    const AnalyticRecord& record) {
  return FromJson(record.ToJson());
}

std::vector<engine::AnalyticsParameter> AnalyticsParameters::FromJson(
    const engine::OrderedJson& object) {
  using engine::AnalyticsParameter;
  std::vector<AnalyticsParameter> parameters;
  // Anything but an object gives an empty list, not an error.
  if (!object.is_object()) return parameters;
  for (const auto& [name, value] : object.items()) {
    if (value.is_string()) {
      parameters.push_back(AnalyticsParameter::Text(name, value.get<std::string>()));
    } else if (value.is_number_float()) {
      // Narrowing to float rounds before the value is widened again: 16777217.0 is sent as
      // 16777216.0.
      const float single = static_cast<float>(value.get<double>());
      parameters.push_back(AnalyticsParameter::Double(name, static_cast<double>(single)));
    } else if (value.is_number_integer()) {
      // Unsigned values above the int64 range fail the same check through the signed read.
      const bool fits = value.is_number_unsigned()
                            ? value.get<std::uint64_t>() <=
                                  static_cast<std::uint64_t>(std::numeric_limits<int32_t>::max())
                            : value.get<std::int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                  value.get<std::int64_t>() <= std::numeric_limits<int32_t>::max();
      // 2147483647 passes and 2147483648 throws. The exception discards the parameters gathered so
      // far, so the caller never gets a partial list.
      if (!fits)
        throw std::out_of_range("integer parameter " + name + " is outside the 32-bit range");
      // The signed read cannot wrap for an unsigned value, since the check above has capped it.
      parameters.push_back(AnalyticsParameter::Integer(name, value.get<std::int64_t>()));
    }
  }
  return parameters;
}

}  // namespace Veltrane::TesselonEngine::Analytics
