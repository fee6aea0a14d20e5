#pragma once
// Waiting for a task inside a routine without caring how it ended.

#include "engine/core/routine.h"
#include "engine/core/task.h"

namespace Veltrane::TesselonEngine::SDK::AppLovin {

class TaskExt {
 public:
  // Waits one frame at a time while the task has not settled and ends as soon as it has
  // (completed, faulted or cancelled). An invalid task, which could never settle, ends at once.
  template <class T>
  static engine::Routine AsIEnumerator(engine::Task<T> task) {
    while (task.IsValid() && !task.IsDone())
      co_await engine::NextFrame();
  }
};

}  // namespace Veltrane::TesselonEngine::SDK::AppLovin
