/*
 * Hooks the engine's per-frame work into FrameLoop and returns a move-only owner of the hook ids,
 * which takes the hooks off when destroyed or overwritten. The callbacks capture nothing and look
 * up the shared objects on every call. The Render callback also reads the clear colour each time,
 * so a new colour takes effect at the next clear.
 */
#include "engine/app/engine_services.h"

#include <utility>

#include "engine/core/delayed_calls.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render_device.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

Color& ClearColorSetting() {
  static Color color = Color::Black();
  return color;
}

}  // namespace

EngineServices::~EngineServices() {
  Uninstall();
}

// Leaves the source without ids, so its destructor cannot remove hooks that now belong to this
// object.
EngineServices::EngineServices(EngineServices&& other) noexcept
    : hooks_(std::exchange(other.hooks_, {})) {}

EngineServices& EngineServices::operator=(EngineServices&& other) noexcept {
  if (this != &other) {
    // The current hooks come off first, since overwriting their ids would leave them running with
    // no owner.
    Uninstall();
    hooks_ = std::exchange(other.hooks_, {});
  }
  return *this;
}

void EngineServices::Uninstall() {
  for (FrameHookId id : hooks_)
    FrameLoop::RemoveHook(id);
  hooks_.clear();
}

EngineServices InstallEngineServices() {
  EngineServices services;
  auto add = [&services](FramePhase phase, std::function<void()> fn) {
    services.hooks_.push_back(FrameLoop::AddHook(phase, std::move(fn)));
  };
  add(FramePhase::Input, [] { Input::BeginFrame(); });
  add(FramePhase::Routines, [] {
    RoutineScheduler::Main().Step();
    DelayedCalls::Main().Step();
    MainThreadDispatcher::Main().Drain();
  });
  add(FramePhase::Tweens,
      [] { tween::Tweens::Main().Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  add(FramePhase::Render, [] { Device().Clear(nullptr, ClearColorSetting()); });
  return services;
}

void SetBackBufferClearColor(const Color& color) {
  ClearColorSetting() = color;
}

Color BackBufferClearColor() {
  return ClearColorSetting();
}

}  // namespace engine
