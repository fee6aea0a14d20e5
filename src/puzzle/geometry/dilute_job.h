#pragma once
// DiluteJob: grows the set parts of a byte mask. Every result byte is the largest source byte in
// the square window of side 2 * radius + 1 centred on it; the window is clipped at the mask's
// edges. One work item per row on the job system: an item takes the largest byte of each column
// over the rows of its window, then slides the window along that row, so it reads the shared
// source and writes only its own row of the result.
//
// Lifecycle (main thread): Init, Schedule, poll / complete the handle, read Result, Dispose. The
// job object must outlive the scheduled job: the items call back into it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/io/job_system.h"

namespace Veltrane::TesselonEngine::Jobs {

class DiluteJob {
 public:
  // Copies the mask (width * height bytes, row after row) and sizes the zero-filled result. A
  // negative radius counts as 0 (a plain copy). A mask whose length is not width * height, or a
  // negative size, is refused with an error and leaves the job with no rows.
  void Init(std::span<const uint8_t> mask, int width, int height, int radius);

  // Sizes the per-worker scratch; Schedule calls it. Needed only when calling Execute by hand.
  void PrepareWorkers(size_t workerCount);
  // One item per row, in batches of one.
  engine::JobHandle Schedule(engine::JobSystem& jobs);
  // Writes result row `row` with the scratch of worker workerIndex. Throws std::out_of_range for a
  // row or worker the job was not prepared for.
  void Execute(int row, size_t workerIndex);

  // After completion.
  const std::vector<uint8_t>& Result() const { return result_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Radius() const { return radius_; }

  // Frees the source, the result and the scratch.
  void Dispose();

 private:
  struct WorkerScratch {
    std::vector<uint8_t>
        columns;  // the window's rows folded into one, with `radius` zeros each side
    std::vector<uint8_t> fromLeft;
    std::vector<uint8_t> fromRight;
  };

  int width_ = 0;
  int height_ = 0;
  int radius_ = 0;
  std::vector<uint8_t> source_;
  std::vector<uint8_t> result_;
  std::vector<WorkerScratch> scratch_;
};

}  // namespace Veltrane::TesselonEngine::Jobs
