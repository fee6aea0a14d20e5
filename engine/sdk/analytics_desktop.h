#pragma once
// The analytics stand-in of the desktop build: every event becomes one JSON line appended to a
// file, so that what the game would have sent can be read with any text tool:
//   {"event":"jigsaw_complete","parameters":[{"name":"image_id","type":"string","value":"p1"},
//    {"name":"complete_num","type":"int","value":2}],"time":1712345678901}
// "time" is the Unix time in milliseconds. A double that is not finite is written as null. The
// dependency check reports the status given at construction at once (Available by default).
// A failure to write is logged once and the events are dropped; logging never throws.

#include <filesystem>
#include <memory>

#include "engine/sdk/analytics_sdk.h"

namespace engine {

class DesktopAnalyticsSdk : public AnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics_events.jsonl";

  explicit DesktopAnalyticsSdk(
      std::filesystem::path file,
      AnalyticsDependencyStatus dependencies = AnalyticsDependencyStatus::Available);

  // The stand-in writing to kFileName in the data folder.
  static std::unique_ptr<DesktopAnalyticsSdk> OpenDefault();

  Task<AnalyticsDependencyStatus> CheckDependencies() override;
  void LogEvent(std::string_view eventName, std::string_view parameterName,
                std::string_view parameterValue) override;
  void LogEvent(std::string_view eventName,
                std::span<const AnalyticsParameter> parameters) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  void Append(const std::string& line);

  std::filesystem::path file_;
  AnalyticsDependencyStatus dependencies_;
  bool failureLogged_ = false;
};

}  // namespace engine
