#pragma once
// Task<T>: the result of an asynchronous request. It settles once: completed (with a value
// unless T is void), faulted (a message, and the exception when one caused it) or cancelled.
// The producer holds a TaskCompletionSource and may settle it from any thread; the first
// settlement wins and later ones return false.
//
// Consumers stay on the main thread:
// - task.Then(fn) posts fn(task) to MainThreadDispatcher::Main() once the task has settled,
//   always (also when it is already settled, or settled on a worker thread).
// - In a routine, `T v = co_await task;` resumes in the first Step after the task has settled
//   (no suspension when it already has) and gives the value; a faulted task rethrows its
//   exception (TaskFaultedError when it has only a message), a cancelled one throws
//   TaskCancelledError. `Task<T> t = co_await Settled(task);` waits the same way but never
//   throws.
// A default-constructed Task is invalid and never settles.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"

namespace engine {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

class TaskFaultedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TaskCancelledError : public std::runtime_error {
 public:
  TaskCancelledError() : std::runtime_error("Task was cancelled") {}
};

namespace detail {

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

std::string ExceptionMessage(const std::exception_ptr& e);

template <class T>
class TaskState : public std::enable_shared_from_this<TaskState<T>> {
 public:
  using Callback = std::function<void(const std::shared_ptr<TaskState>&)>;

  TaskState() = default;
  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }

  bool Settle(TaskStatus status, std::optional<TaskValue<T>> value, std::string message,
              std::exception_ptr exception) {
    std::vector<Callback> callbacks;
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending) return false;
      value_ = std::move(value);
      message_ = std::move(message);
      exception_ = std::move(exception);
      status_.store(status, std::memory_order_release);
      callbacks.swap(callbacks_);
    }
    auto self = this->shared_from_this();
    for (auto& callback : callbacks)
      callback(self);
    return true;
  }

  // Runs `callback` on the settling thread, or at once when already settled. Internal: public
  // consumers go through Then, which hops to the main thread.
  void OnSettled(Callback callback) {
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) == TaskStatus::Pending) {
        callbacks_.push_back(std::move(callback));
        return;
      }
    }
    callback(this->shared_from_this());
  }

  // Immutable once settled, so these are read without the lock after Status() says so.
  const TaskValue<T>& Value() const { return *value_; }
  const std::string& Message() const { return message_; }
  const std::exception_ptr& Exception() const { return exception_; }

 private:
  std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  std::optional<TaskValue<T>> value_;
  std::string message_;
  std::exception_ptr exception_;
  std::vector<Callback> callbacks_;
};

}  // namespace detail

template <class T>
class Task {
 public:
  using State = detail::TaskState<T>;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Pending; }
  bool IsPending() const { return Status() == TaskStatus::Pending; }
  bool IsCompleted() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
  bool IsDone() const { return Status() != TaskStatus::Pending; }

  // Throws unless completed: see ThrowIfNotCompleted.
  const detail::TaskValue<T>& Result() const requires(!std::is_void_v<T>) {
    ThrowIfNotCompleted();
    return state_->Value();
  }
  // Empty unless faulted.
  std::string FaultMessage() const { return IsFaulted() ? state_->Message() : std::string(); }
  // Null unless faulted by an exception.
  std::exception_ptr Exception() const { return IsFaulted() ? state_->Exception() : nullptr; }

  // Faulted: rethrows the exception, or TaskFaultedError(message). Cancelled:
  // TaskCancelledError. Pending: std::logic_error.
  void ThrowIfNotCompleted() const {
    switch (Status()) {
      case TaskStatus::Completed:
        return;
      case TaskStatus::Faulted:
        if (state_->Exception()) std::rethrow_exception(state_->Exception());
        throw TaskFaultedError(state_->Message());
      case TaskStatus::Cancelled:
        throw TaskCancelledError();
      case TaskStatus::Pending:
        break;
    }
    throw std::logic_error("Task is still pending");
  }

  void Then(std::function<void(const Task&)> continuation) const {
    if (!state_ || !continuation) return;
    state_->OnSettled([continuation = std::move(continuation)](const std::shared_ptr<State>& s) {
      MainThreadDispatcher::Main().Post([continuation, s] { continuation(Task(s)); });
    });
  }

  // Internal: callback on the settling thread (combinators).
  void OnSettled(typename State::Callback callback) const {
    if (state_) state_->OnSettled(std::move(callback));
  }

 private:
  std::shared_ptr<State> state_;
};

template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }

  bool SetResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>) {
    return state_->Settle(TaskStatus::Completed, std::move(value), {}, nullptr);
  }
  bool SetResult() requires std::is_void_v<T> {
    return state_->Settle(TaskStatus::Completed, std::monostate{}, {}, nullptr);
  }
  bool SetFault(std::string message) {
    return state_->Settle(TaskStatus::Faulted, std::nullopt, std::move(message), nullptr);
  }
  bool SetFault(std::exception_ptr exception) {
    std::string message = detail::ExceptionMessage(exception);
    return state_->Settle(TaskStatus::Faulted, std::nullopt, std::move(message),
                          std::move(exception));
  }
  bool SetCancelled() { return state_->Settle(TaskStatus::Cancelled, std::nullopt, {}, nullptr); }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> FromResult(T value) {
  TaskCompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}
Task<void> CompletedTask();

// Awaiting a task inside a routine.
template <class T>
struct TaskAwaiter {
  Task<T> task;
  bool await_ready() const { return task.IsDone(); }
  void await_suspend(Routine::Coro h) {
    detail::SuspendRoutine(h, [t = task] { return t.IsDone(); });
  }
  T await_resume() const {
    if constexpr (std::is_void_v<T>) {
      task.ThrowIfNotCompleted();
    } else {
      return task.Result();
    }
  }
};

template <class T>
TaskAwaiter<T> operator co_await(const Task<T>& task) {
  return {task};
}

template <class T>
struct SettledAwaiter {
  Task<T> task;
  bool await_ready() const { return task.IsDone(); }
  void await_suspend(Routine::Coro h) {
    detail::SuspendRoutine(h, [t = task] { return t.IsDone(); });
  }
  Task<T> await_resume() const { return task; }
};

template <class T>
SettledAwaiter<T> Settled(const Task<T>& task) {
  return {task};
}

// Completes on the main thread, in the first RoutineScheduler::Main() Step after `seconds` of
// scaled time (the same rule as WaitSeconds). Cancelled if the scheduler is cleared first.
Task<void> Delay(float seconds);

template <class T>
using WhenAllResult = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

// Settles once every input has: faulted with the first faulted input (in input order) if any,
// else cancelled if any input was, else completed with the values in input order. It settles
// on the thread that settled the last input; its Then still runs on the main thread.
template <class T>
Task<WhenAllResult<T>> WhenAll(std::vector<Task<T>> tasks) {
  using R = WhenAllResult<T>;
  struct Join {
    std::mutex mutex;
    size_t remaining = 0;
    std::vector<std::shared_ptr<detail::TaskState<T>>> settled;  // filled as inputs settle
    TaskCompletionSource<R> out;
  };
  auto join = std::make_shared<Join>();
  Task<R> result = join->out.GetTask();
  join->remaining = tasks.size();
  join->settled.resize(tasks.size());
  auto finish = [](Join& j) {
    for (auto& s : j.settled) {
      if (s->Status() == TaskStatus::Faulted) {
        if (s->Exception()) {
          j.out.SetFault(s->Exception());
        } else {
          j.out.SetFault(s->Message());
        }
        return;
      }
    }
    for (auto& s : j.settled) {
      if (s->Status() == TaskStatus::Cancelled) {
        j.out.SetCancelled();
        return;
      }
    }
    if constexpr (std::is_void_v<T>) {
      j.out.SetResult();
    } else {
      std::vector<T> values;
      values.reserve(j.settled.size());
      for (auto& s : j.settled)
        values.push_back(s->Value());
      j.out.SetResult(std::move(values));
    }
  };
  if (tasks.empty()) {
    finish(*join);
    return result;
  }
  for (size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].OnSettled([join, i, finish](const std::shared_ptr<detail::TaskState<T>>& s) {
      bool last;
      {
        std::lock_guard lock(join->mutex);
        join->settled[i] = s;
        last = --join->remaining == 0;
      }
      if (last) finish(*join);
    });
  }
  return result;
}

}  // namespace engine
