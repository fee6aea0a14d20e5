#pragma once
// The parts of the analytics SDK family that the start-up object only switches on and that have no
// SDK interface of their own here: obtaining the family's default app, and telling crash reporting
// to report uncaught exceptions as fatal. Each is a hook (a no-op until the platform sets one).
// Also the executor of the start-up's worker continuations (remote configuration): a one-thread
// pool unless set; tests set an inline one. Main thread only, except WorkerExecutor's use.

#include <functional>

#include "engine/core/task_executor.h"

namespace Veltrane::TesselonEngine {

class StartupSdkHooks {
 public:
  static void SetDefaultAppHook(std::function<void()> hook);
  static void SetCrashReportingHook(std::function<void(bool reportUncaughtAsFatal)> hook);
  static void ObtainDefaultApp();
  static void ReportUncaughtExceptionsAsFatal(bool fatal);

  // Null restores the pool.
  static void SetWorkerExecutor(engine::Executor* executor);
  static engine::Executor& WorkerExecutor();

  static void Reset();
};

}  // namespace Veltrane::TesselonEngine
