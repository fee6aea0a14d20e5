/*
 * Turns each event into one compact JSON line and appends it to a file. The single-parameter
 * LogEvent wraps its pair and forwards to the span overload, which builds the object with
 * ParameterJson, stamps the time and passes the text to Append. The file is opened and closed for
 * each event, so no handle is held between calls.
 */
#include "engine/sdk/analytics_desktop.h"

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/json_helpers.h"

namespace engine {

namespace {

// Keys are written in insertion order. The last branch assumes a double: std::get throws for any
// other type, so a new kind of value needs its own branch before it.
OrderedJson ParameterJson(const AnalyticsParameter& parameter) {
  OrderedJson json = OrderedJson::object();
  json["name"] = parameter.name;
  if (const auto* text = std::get_if<std::string>(&parameter.value)) {
    json["type"] = "string";
    json["value"] = *text;
  } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
    json["type"] = "int";
    json["value"] = *integer;
  } else {
    const double value = std::get<double>(parameter.value);
    json["type"] = "double";
    // JSON has no NaN or infinity; the type still reads "double".
    json["value"] = std::isfinite(value) ? OrderedJson(value) : OrderedJson(nullptr);
  }
  return json;
}

// Wall-clock time can jump when the system clock is adjusted, so line order, not time, tells which
// event came first.
std::int64_t UnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopAnalyticsSdk::DesktopAnalyticsSdk(std::filesystem::path file,
                                         AnalyticsDependencyStatus dependencies)
    : file_(std::move(file)), dependencies_(dependencies) {}

std::unique_ptr<DesktopAnalyticsSdk> DesktopAnalyticsSdk::OpenDefault() {
  return std::make_unique<DesktopAnalyticsSdk>(DataFolder::Root() / kFileName);
}

Task<AnalyticsDependencyStatus> DesktopAnalyticsSdk::CheckDependencies() {
  return FromResult(dependencies_);
}

void DesktopAnalyticsSdk::LogEvent(std::string_view eventName, std::string_view parameterName,
                                   std::string_view parameterValue) {
  const AnalyticsParameter parameter =
      AnalyticsParameter::Text(std::string(parameterName), std::string(parameterValue));
  // The span points at a local, which is fine because the other overload finishes with it before
  // returning.
  LogEvent(eventName, std::span<const AnalyticsParameter>(&parameter, 1));
}

void DesktopAnalyticsSdk::LogEvent(std::string_view eventName,
                                   std::span<const AnalyticsParameter> parameters) {
  OrderedJson line = OrderedJson::object();
  line["event"] = std::string(eventName);
  OrderedJson list = OrderedJson::array();
  for (const AnalyticsParameter& parameter : parameters)
    list.push_back(ParameterJson(parameter));
  line["parameters"] = std::move(list);
  line["time"] = UnixMilliseconds();
  Append(DumpCompact(line));
}

void DesktopAnalyticsSdk::Append(const std::string& line) {
  // An append-only log: one write per line, so at worst a crash leaves the last line torn.
  CreateFolders(file_.parent_path());
  // Binary mode keeps the line end a single '\n' on Windows too.
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  if (out) {
    out << line << '\n';
    // Flushed before the check below, since a buffered write may report its error only then.
    out.flush();
  }
  // Covers a failed open as well as a failed write. Only the warning is limited to once; each
  // later event still tries the file again.
  if (!out && !failureLogged_) {
    failureLogged_ = true;
    Log::Warning("Analytics: cannot write {0}; events are dropped", file_.string());
  }
}

}  // namespace engine
