#include "engine/io/job_system.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/core/log.h"

namespace engine {

namespace job_detail {
struct JobState {
  JobSystem::ItemFunction item;
  size_t itemCount = 0;
  size_t batchSize = 1;
  size_t batchCount = 0;
  size_t nextBatch = 0;  // guarded by the system's mutex
  std::atomic<size_t> finishedBatches{0};
  std::atomic<bool> failed{false};
  std::atomic<bool> done{false};
  std::mutex doneMutex;
  std::condition_variable doneSignal;

  // Called once every item has run. What the function captured is released first, so that it is
  // gone by the time a waiter sees the job completed.
  void Finish() {
    item = nullptr;
    {
      std::lock_guard lock(doneMutex);
      done.store(true, std::memory_order_release);
    }
    doneSignal.notify_all();
  }
};
}  // namespace job_detail

using job_detail::JobState;

size_t JobSystem::DefaultWorkerCount() {
  return std::max<size_t>(1, std::thread::hardware_concurrency());
}

JobSystem::JobSystem(size_t workerCount, bool synchronous)
    : workerCount_(synchronous ? 1 : std::max<size_t>(1, workerCount)), synchronous_(synchronous) {
  if (synchronous_) return;
  threads_.reserve(workerCount_);
  for (size_t i = 0; i < workerCount_; ++i)
    threads_.emplace_back([this, i] { WorkerLoop(i); });
}

JobSystem::~JobSystem() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_)
    t.join();
}

JobHandle JobSystem::Schedule(size_t itemCount, ItemFunction item, size_t batchSize) {
  auto job = std::make_shared<JobState>();
  job->itemCount = item ? itemCount : 0;
  job->batchSize = std::max<size_t>(1, batchSize);
  job->batchCount = (job->itemCount + job->batchSize - 1) / job->batchSize;
  job->item = std::move(item);
  if (job->batchCount == 0) {
    job->Finish();
    return JobHandle(job);
  }
  if (synchronous_) {
    RunItems(*job, 0, job->itemCount, 0);
    job->Finish();
    return JobHandle(job);
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  if (job->batchCount == 1) {
    wake_.notify_one();
  } else {
    wake_.notify_all();
  }
  return JobHandle(job);
}

bool JobSystem::IsCompleted(const JobHandle& job) const {
  return !job.state_ || job.state_->done.load(std::memory_order_acquire);
}

void JobSystem::Complete(const JobHandle& job) {
  if (!job.state_) return;
  JobState& state = *job.state_;
  std::unique_lock lock(state.doneMutex);
  state.doneSignal.wait(lock, [&] { return state.done.load(std::memory_order_acquire); });
}

bool JobSystem::HasFailed(const JobHandle& job) const {
  return job.state_ && job.state_->failed.load(std::memory_order_acquire);
}

void JobSystem::RunItems(JobState& job, size_t first, size_t end, size_t workerIndex) {
  for (size_t i = first; i < end; ++i) {
    try {
      job.item(i, workerIndex);
    } catch (const std::exception& e) {
      if (!job.failed.exchange(true)) Log::Error("JobSystem: a job item failed: {0}", e.what());
    } catch (...) {
      if (!job.failed.exchange(true)) Log::Error("JobSystem: a job item failed: unknown exception");
    }
  }
}

void JobSystem::WorkerLoop(size_t workerIndex) {
  for (;;) {
    std::shared_ptr<JobState> job;
    size_t batch = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left to run
      job = queue_.front();
      batch = job->nextBatch++;
      if (job->nextBatch == job->batchCount) queue_.pop_front();
    }
    const size_t first = batch * job->batchSize;
    RunItems(*job, first, std::min(job->itemCount, first + job->batchSize), workerIndex);
    if (job->finishedBatches.fetch_add(1, std::memory_order_acq_rel) + 1 == job->batchCount) {
      job->Finish();
    }
  }
}

namespace {

struct MainSystem {
  std::mutex mutex;
  std::unique_ptr<JobSystem> system;
};

MainSystem& MainSlot() {
  static MainSystem slot = [] {
    // The log must outlive the pool: workers may still log while it is joined at exit.
    { LogCapture touch; }
    return MainSystem{};
  }();
  return slot;
}

}  // namespace

JobSystem& JobSystem::Main() {
  MainSystem& slot = MainSlot();
  std::lock_guard lock(slot.mutex);
  if (!slot.system) slot.system = std::make_unique<JobSystem>();
  return *slot.system;
}

void JobSystem::ConfigureMain(size_t workerCount, bool synchronous) {
  MainSystem& slot = MainSlot();
  std::unique_ptr<JobSystem> old;
  {
    std::lock_guard lock(slot.mutex);
    old = std::move(slot.system);
    slot.system = std::make_unique<JobSystem>(workerCount, synchronous);
  }
  // `old` joins here, outside the lock, so its last items may still reach Main().
}

}  // namespace engine
