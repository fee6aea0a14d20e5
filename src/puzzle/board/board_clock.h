#pragma once
// The wall clock of the play-time count: UTC Unix milliseconds. Tests replace the source.

#include <cstdint>
#include <functional>

namespace Veltrane::TesselonEngine::Gameplay {

class BoardClock {
 public:
  static int64_t NowUtcMilliseconds();
  // Empty: the system clock.
  static void SetSource(std::function<int64_t()> source);
};

}  // namespace Veltrane::TesselonEngine::Gameplay
