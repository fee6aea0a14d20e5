#pragma once
// Parallel jobs: one job is N independent items run on a fixed pool of worker threads. The main
// thread schedules a job, then either polls IsCompleted once a frame (never blocks) or waits in
// Complete. Every item runs exactly once; an item that throws is logged (once per job) and the
// job still completes. Each item is told the index of the worker running it, in
// [0, WorkerCount()), so callers can keep one scratch buffer per worker; the buffers and results
// belong to the caller's job object.
//
// In synchronous mode (tests) there are no threads: Schedule runs every item inline, on worker 0,
// before it returns.
//
// Items must not call Complete (a pool whose every worker waits on another job never finishes);
// they may Schedule. Destroying the system runs what is still queued, then joins its threads.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace job_detail {
struct JobState;
}

// Refers to one scheduled job. A default-constructed handle counts as completed.
class JobHandle {
 public:
  JobHandle() = default;
  bool IsValid() const { return state_ != nullptr; }

 private:
  friend class JobSystem;
  explicit JobHandle(std::shared_ptr<job_detail::JobState> state) : state_(std::move(state)) {}
  std::shared_ptr<job_detail::JobState> state_;
};

class JobSystem {
 public:
  using ItemFunction = std::function<void(size_t item, size_t workerIndex)>;

  // std::thread::hardware_concurrency(), at least 1.
  static size_t DefaultWorkerCount();

  explicit JobSystem(size_t workerCount = DefaultWorkerCount(), bool synchronous = false);
  ~JobSystem();
  JobSystem(const JobSystem&) = delete;
  JobSystem& operator=(const JobSystem&) = delete;

  // Workers take batchSize consecutive items at a time (0 counts as 1).
  JobHandle Schedule(size_t itemCount, ItemFunction item, size_t batchSize = 1);
  bool IsCompleted(const JobHandle& job) const;
  void Complete(const JobHandle& job);
  // Whether an item of a completed job threw.
  bool HasFailed(const JobHandle& job) const;

  size_t WorkerCount() const { return workerCount_; }
  bool IsSynchronous() const { return synchronous_; }

  // The system the game schedules on, created with the default worker count on first use.
  static JobSystem& Main();
  // Replaces the main system (the old one finishes its queue first). For tests and start-up
  // only: nothing may be using the old one.
  static void ConfigureMain(size_t workerCount, bool synchronous);

 private:
  void WorkerLoop(size_t workerIndex);
  static void RunItems(job_detail::JobState& job, size_t first, size_t end, size_t workerIndex);

  size_t workerCount_;
  bool synchronous_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<job_detail::JobState>> queue_;  // jobs with batches left to hand out
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
