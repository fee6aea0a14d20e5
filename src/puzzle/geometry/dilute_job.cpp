#include "puzzle/geometry/dilute_job.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Jobs {

namespace {

template <class T>
void Free(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

}  // namespace

void DiluteJob::Init(std::span<const uint8_t> mask, int width, int height, int radius) {
  Dispose();
  if (width < 0 || height < 0 ||
      mask.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    engine::Log::Error("Dilute job: a mask of {0} bytes is not {1} x {2}; nothing to dilute",
                       mask.size(), width, height);
    return;
  }
  width_ = width;
  height_ = height;
  // A window wider than the mask reaches no further than one as wide as it.
  radius_ = std::clamp(radius, 0, std::max(width, height));
  source_.assign(mask.begin(), mask.end());
  result_.assign(source_.size(), 0);
}

void DiluteJob::PrepareWorkers(size_t workerCount) {
  const size_t padded = static_cast<size_t>(width_) + 2 * static_cast<size_t>(radius_);
  scratch_.resize(std::max<size_t>(1, workerCount));
  for (WorkerScratch& s : scratch_) {
    s.columns.resize(padded);
    s.fromLeft.resize(padded);
    s.fromRight.resize(padded);
  }
}

engine::JobHandle DiluteJob::Schedule(engine::JobSystem& jobs) {
  PrepareWorkers(jobs.WorkerCount());
  return jobs.Schedule(
      static_cast<size_t>(height_),
      [this](size_t item, size_t worker) { Execute(static_cast<int>(item), worker); }, 1);
}

void DiluteJob::Execute(int row, size_t workerIndex) {
  if (row < 0 || row >= height_) throw std::out_of_range("dilute job: no such row");
  WorkerScratch& s = scratch_.at(workerIndex);
  const auto w = static_cast<size_t>(width_);
  const auto r = static_cast<size_t>(radius_);
  const size_t padded = w + 2 * r;

  // Zeros outside the mask never win a maximum, so every window can be taken whole.
  std::fill(s.columns.begin(), s.columns.end(), uint8_t{0});
  const int firstRow = std::max(0, row - radius_);
  const int lastRow = std::min(height_ - 1, row + radius_);
  for (int y = firstRow; y <= lastRow; ++y) {
    const uint8_t* in = source_.data() + static_cast<size_t>(y) * w;
    uint8_t* folded = s.columns.data() + r;
    for (size_t x = 0; x < w; ++x)
      folded[x] = std::max(folded[x], in[x]);
  }

  // The running maximum from the start and from the end of each block of one window's width:
  // any window then covers the end of one block and the start of the next.
  const size_t k = 2 * r + 1;
  for (size_t x = 0; x < padded; ++x) {
    s.fromLeft[x] = x % k == 0 ? s.columns[x] : std::max(s.fromLeft[x - 1], s.columns[x]);
  }
  for (size_t x = padded; x-- > 0;) {
    const bool blockEnd = x + 1 == padded || (x + 1) % k == 0;
    s.fromRight[x] = blockEnd ? s.columns[x] : std::max(s.fromRight[x + 1], s.columns[x]);
  }
  uint8_t* out = result_.data() + static_cast<size_t>(row) * w;
  for (size_t x = 0; x < w; ++x)
    out[x] = std::max(s.fromRight[x], s.fromLeft[x + 2 * r]);
}

void DiluteJob::Dispose() {
  Free(source_);
  Free(result_);
  Free(scratch_);
  width_ = 0;
  height_ = 0;
  radius_ = 0;
}

}  // namespace Veltrane::TesselonEngine::Jobs
