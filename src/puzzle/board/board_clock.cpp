/*
 * Reads the time from a replaceable source, or from the system clock while none is set; the source
 * sits in a function-local static, so it exists before its first use.
 */
#include "puzzle/board/board_clock.h"

#include <chrono>
#include <utility>

namespace Veltrane::TesselonEngine::Gameplay {
namespace {
std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}
}  // namespace

int64_t BoardClock::NowUtcMilliseconds() {
  if (Source()) return Source()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void BoardClock::SetSource(std::function<int64_t()> source) {
  Source() = std::move(source);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
