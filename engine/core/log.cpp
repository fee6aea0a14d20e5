/*
 * Sends each line to stderr, an optional file and the registered captures, all under one mutex, so
 * lines from different threads don't mix and the sinks get them in the same order. LogCapture adds
 * itself to the shared list when built and leaves it when destroyed; Write feeds it through
 * Append. Write locks the shared state first and the capture second, while the capture's readers
 * take only their own lock, so the two can't deadlock.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool stderrEnabled = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.stderrEnabled) {
    std::cerr << LevelTag(level) << text << '\n';
  }
  if (s.file.is_open()) {
    s.file << LevelTag(level) << text << '\n';
    // Flushed per line, so that lines already written are not lost in the stream's buffer if the
    // process crashes.
    s.file.flush();
  }
  for (LogCapture* c : s.captures) c->Append(level, text);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  // A failure to create the folder is not reported by itself; whether the file then opens decides
  // the result.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  // Waits for a Write in progress, so no thread can still be appending to this capture once it is
  // off the list.
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

void LogCapture::Append(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level == level) out.push_back(e.text);
  return out;
}

// Compares whole texts, without the level tag: "disk" doesn't match the line "disk full".
bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text == text; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
