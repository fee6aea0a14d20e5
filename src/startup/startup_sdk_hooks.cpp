/*
 * Keeps the start-up hooks and the worker executor in one function-local static, so they exist
 * from first use whatever the order of static initialisation. Unset hooks are skipped.
 */
#include "startup/startup_sdk_hooks.h"

#include <atomic>

#include "engine/core/main_thread_dispatcher.h"

namespace Veltrane::TesselonEngine {

namespace {

struct Hooks {
  std::function<void()> defaultApp;
  std::function<void(bool)> crashReporting;
  std::atomic<engine::Executor*> executor{nullptr};
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void StartupSdkHooks::SetDefaultAppHook(std::function<void()> hook) {
  State().defaultApp = std::move(hook);
}

void StartupSdkHooks::SetCrashReportingHook(std::function<void(bool)> hook) {
  State().crashReporting = std::move(hook);
}

void StartupSdkHooks::ObtainDefaultApp() {
  if (State().defaultApp) State().defaultApp();
}

void StartupSdkHooks::ReportUncaughtExceptionsAsFatal(bool fatal) {
  if (State().crashReporting) State().crashReporting(fatal);
}

// The pointer is stored without ownership: the executor must outlive its use here, or be replaced
// first.
void StartupSdkHooks::SetWorkerExecutor(engine::Executor* executor) {
  State().executor = executor;
}

engine::Executor& StartupSdkHooks::WorkerExecutor() {
  // Loaded once into a local, so the null test and the dereference see the same pointer even if
  // another thread changes it.
  if (engine::Executor* executor = State().executor) return *executor;
  engine::MainThreadDispatcher::Main();  // outlives the pool, whose jobs may post to it
  static engine::ThreadPoolExecutor pool(1);
  return pool;
}

void StartupSdkHooks::Reset() {
  State().defaultApp = nullptr;
  State().crashReporting = nullptr;
  State().executor = nullptr;
}

}  // namespace Veltrane::TesselonEngine
