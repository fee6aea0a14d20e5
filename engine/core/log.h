#pragma once
// The engine log: three levels, safe to call from any thread. Every line goes to stderr (unless
// switched off), to the log file once one is opened, and to every live LogCapture (tests).

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  bool operator==(const LogEntry&) const = default;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Info, Format(pattern, args...));
  }
  template <class... Args>
  static void Warning(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Warning, Format(pattern, args...));
  }
  template <class... Args>
  static void Error(std::string_view pattern, const Args&... args) {
    Write(LogLevel::Error, Format(pattern, args...));
  }

  // Appends to this file from now on (the previous file, if any, is closed). False when it
  // cannot be opened; the log then goes on without a file.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  static void SetStderrEnabled(bool enabled);
};

// Records every line written while it lives. Captures nest; each sees every line.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  friend class Log;
  void Append(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
