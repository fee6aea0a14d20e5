/*
 * Tears down the engine's shared singletons in one fixed sequence, starting with the scenes
 * because their components may call the rest while being disposed. It holds no state of its own.
 */
#include "engine/app/engine_reset.h"

#include "engine/core/delayed_calls.h"
#include "engine/core/frame_loop.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/io/job_system.h"
#include "engine/render/render_device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace engine {

void ResetEngine() {
  // Scenes first: their components' OnDisposed may still reach the services below.
  SceneManager::Reset();
  UiRender::Uninstall();
  UiRender::Reset();
  UiModule::Uninstall();
  FrameLoop::Reset();
  RoutineScheduler::Main().Clear();
  DelayedCalls::Main().Clear();
  tween::Tweens::Main().Clear();
  MainThreadDispatcher::Main().Clear();
  Time::Reset();
  JobSystem& jobs = JobSystem::Main();
  // Reconfigures only when the mode or worker count differs from the default, so repeated resets
  // leave an already default job system as it is.
  if (jobs.IsSynchronous() || jobs.WorkerCount() != JobSystem::DefaultWorkerCount())
    JobSystem::ConfigureMain(JobSystem::DefaultWorkerCount(), false);
  Input::Install(nullptr);
  SetDevice(nullptr);
  Screen::Reset();
  DataFolder::ClearOverride();
}

}  // namespace engine
