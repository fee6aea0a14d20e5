/*
 * Turns exceptions into fault messages and builds void tasks that are already complete or complete
 * after a scaled-time wait.
 */
#include "engine/core/task.h"

namespace engine {

namespace detail {

std::string ExceptionMessage(const std::exception_ptr& e) {
  if (!e) return "unknown fault";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& what) {
    return what.what();
  } catch (...) {
  }
  return "unknown exception";
}

}  // namespace detail

namespace {

// Settles the delay as cancelled when its routine is destroyed before firing.
struct CancelUnlessDone {
  TaskCompletionSource<void>& source;
  ~CancelUnlessDone() { source.SetCancelled(); }
};

Routine DelayRoutine(TaskCompletionSource<void> source, float seconds) {
  // After a normal finish SetResult has already settled the task, so the guard's SetCancelled
  // returns false and changes nothing.
  CancelUnlessDone guard{source};
  co_await WaitSeconds(seconds);
  source.SetResult();
}

}  // namespace

Task<void> CompletedTask() {
  TaskCompletionSource<void> source;
  source.SetResult();
  return source.GetTask();
}

Task<void> Delay(float seconds) {
  TaskCompletionSource<void> source;
  Task<void> task = source.GetTask();
  // Start runs the routine up to its wait, so the deadline counts from this call.
  RoutineScheduler::Main().Start({}, DelayRoutine(source, seconds));
  return task;
}

}  // namespace engine
