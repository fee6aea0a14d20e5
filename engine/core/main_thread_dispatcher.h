#pragma once
// A queue of work for the main thread. Any thread may Post; the frame loop calls Drain once per
// frame on the main thread. Drain runs exactly what was queued before it began, in posting
// order; work posted while draining (also by the work itself) waits for the next Drain, so a job
// that re-posts itself cannot stall the frame.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadDispatcher {
 public:
  static MainThreadDispatcher& Main();

  void Post(std::function<void()> work);
  // Returns how many jobs ran. A job that throws is logged and the rest still run.
  size_t Drain();
  size_t PendingCount() const;
  void Clear();  // drops queued work without running it (tests)

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
