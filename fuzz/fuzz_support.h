#pragma once
// What every fuzz target shares: a check that stops the run with a message (a crash is what
// libFuzzer reports and keeps), quiet logging, and a scratch folder per process.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(condition)                                       \
  do {                                                              \
    if (!(condition)) ::fuzz::Fail(#condition, __FILE__, __LINE__); \
  } while (false)

// The log would drown the fuzzer's own output and slow every run.
inline void QuietLog() {
  engine::Log::SetStderrEnabled(false);
}

inline std::filesystem::path ScratchRoot() {
  return std::filesystem::temp_directory_path() / ("tesselon-fuzz-" + std::to_string(::getpid()));
}

// A folder of this process under the system's temporary folder, emptied on every call; all of
// them go when the process ends normally.
inline std::filesystem::path FreshScratch(std::string_view name) {
  static const std::filesystem::path root = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchRoot(), ec);
    });
    return ScratchRoot();
  }();
  const std::filesystem::path folder = root / std::string(name);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

inline std::string_view AsText(const unsigned char* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// True when path lies inside folder (both made absolute and normal first).
inline bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path p = std::filesystem::absolute(path).lexically_normal();
  const std::filesystem::path f = std::filesystem::absolute(folder).lexically_normal();
  const std::filesystem::path relative = p.lexically_relative(f);
  return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

}  // namespace fuzz
