/*
 * Counts equal lines and writes each one once on Flush, in the order they were first added.
 */
#include "engine/core/log_repeats.h"

#include <utility>

namespace engine {

void RepeatedLogLines::Add(LogLevel level, std::string text) {
  // The level is part of the key, so the same text at two levels is counted apart.
  std::string key = std::to_string(static_cast<int>(level)) + ":" + text;
  const auto [it, added] = index_.try_emplace(std::move(key), lines_.size());
  if (added) {
    lines_.push_back({level, std::move(text), 1});
  } else {
    ++lines_[it->second].count;
  }
}

void RepeatedLogLines::Flush() {
  std::vector<Line> lines = std::move(lines_);
  lines_.clear();
  index_.clear();
  for (const Line& line : lines) {
    if (line.count == 1) {
      Log::Write(line.level, line.text);
    } else {
      // Three adds of "x" at one level come out as "x (repeated 3 times)".
      Log::Write(line.level, Format("{0} (repeated {1} times)", line.text, line.count));
    }
  }
}

}  // namespace engine
