#pragma once
// Gathers the log lines of one operation (a load, a restore) and writes each distinct line once,
// in the order first seen, with how often it came: "text (repeated 3 times)". A damaged file with
// thousands of copies of one bad entry then costs one line instead of thousands.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class RepeatedLogLines {
 public:
  RepeatedLogLines() = default;
  RepeatedLogLines(const RepeatedLogLines&) = delete;
  RepeatedLogLines& operator=(const RepeatedLogLines&) = delete;
  ~RepeatedLogLines() { Flush(); }

  void Add(LogLevel level, std::string text);
  // Writes what was gathered and starts over.
  void Flush();

 private:
  struct Line {
    LogLevel level;
    std::string text;
    std::size_t count;
  };
  std::vector<Line> lines_;
  std::unordered_map<std::string, std::size_t> index_;  // level and text to a place in lines_
};

}  // namespace engine
