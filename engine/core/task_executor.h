#pragma once
// Where RunOn does its work. The thread pool runs jobs on worker threads; the inline executor
// runs them at once on the caller's thread, which makes tests deterministic.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace engine {

class Executor {
 public:
  virtual ~Executor() = default;
  virtual void Execute(std::function<void()> job) = 0;
};

class InlineExecutor final : public Executor {
 public:
  void Execute(std::function<void()> job) override { job(); }
};

class ThreadPoolExecutor final : public Executor {
 public:
  explicit ThreadPoolExecutor(size_t threads = 0);  // 0: one per hardware thread
  ~ThreadPoolExecutor() override;                   // finishes every queued job, then joins
  ThreadPoolExecutor(const ThreadPoolExecutor&) = delete;
  ThreadPoolExecutor& operator=(const ThreadPoolExecutor&) = delete;

  void Execute(std::function<void()> job) override;
  size_t ThreadCount() const { return workers_.size(); }

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Runs fn on `executor`; the task completes with its result, or faults with what it threw.
template <class F>
Task<std::invoke_result_t<F&>> RunOn(Executor& executor, F fn) {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> source;
  Task<R> task = source.GetTask();
  executor.Execute([source, fn = std::move(fn)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        fn();
        source.SetResult();
      } else {
        source.SetResult(fn());
      }
    } catch (...) {
      source.SetFault(std::current_exception());
    }
  });
  return task;
}

}  // namespace engine
