#pragma once
// The desktop URL opener: it launches nothing. Each URL is appended as one JSON line
// {"url": ..., "time": <unix ms>} to "opened_urls.jsonl" in the data folder and logged as
// "OpenURL: <url>", so a tester sees which page a button would have opened. The URL is data in
// that line, never part of a command.

#include <filesystem>

#include "engine/platform/open_url.h"

namespace engine {

class DesktopUrlOpener : public UrlOpenerService {
 public:
  static constexpr const char* kFileName = "opened_urls.jsonl";

  // The file under the data folder, resolved at each call (tests switch the folder).
  DesktopUrlOpener() = default;
  explicit DesktopUrlOpener(std::filesystem::path file) : file_(std::move(file)) {}

  void OpenURL(std::string_view url) override;

 private:
  std::filesystem::path file_;
  bool failureLogged_ = false;
};

}  // namespace engine
