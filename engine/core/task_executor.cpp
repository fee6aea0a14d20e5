/*
 * Runs jobs on a fixed set of threads: Execute appends under mutex_ and wakes one worker, and each
 * Work loop takes jobs from the front until the destructor sets stopping_ and the queue is empty.
 */
#include "engine/core/task_executor.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

ThreadPoolExecutor::ThreadPoolExecutor(size_t threads) {
  // hardware_concurrency may return 0, hence the floor of one.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  workers_.reserve(threads);
  for (size_t i = 0; i < threads; ++i)
    workers_.emplace_back([this] { Work(); });
}

ThreadPoolExecutor::~ThreadPoolExecutor() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& worker : workers_)
    worker.join();
}

void ThreadPoolExecutor::Execute(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadPoolExecutor::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      // Called with the lock released, so other workers can take jobs and a job can itself call
      // Execute.
      job();
    } catch (const std::exception& e) {
      Log::Error("Worker job failed: {0}", e.what());
    }
  }
}

}  // namespace engine
