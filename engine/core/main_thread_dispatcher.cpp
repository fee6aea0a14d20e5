/*
 * Guards the job list with one mutex, held just long enough to add to, count or swap the list, so
 * jobs themselves run and are destroyed unlocked.
 */
#include "engine/core/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Main() {
  static MainThreadDispatcher dispatcher;
  return dispatcher;
}

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

size_t MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    // Jobs run from the local batch after this lock is released; one that calls Post would
    // otherwise deadlock on the mutex.
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("Main thread job failed: {0}", e.what());
    }
  }
  // Jobs that threw count too.
  return batch.size();
}

size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadDispatcher::Clear() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
  }
  // Destroyed outside the lock: a job's captures may post again from their destructors.
}

}  // namespace engine
