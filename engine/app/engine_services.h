#pragma once
// The engine's own work in each frame, plugged into the frame loop's phases:
//   Input     Input::BeginFrame (this frame's touches, buttons and keys)
//   Routines  RoutineScheduler::Main().Step, then DelayedCalls::Main().Step, then
//             MainThreadDispatcher::Main().Drain
//   Tweens    tween::Tweens::Main().Step(scaled delta, unscaled delta)
//   Render    clears the back buffer with the clear colour
// The app and headless tests install the same hooks, so a scene runs in the same order with or
// without a window. Install before anything else adds render hooks, so that the clear comes
// first and the UI's canvases draw over it.

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/math.h"

namespace engine {

// The installed hooks; they come off the frame loop when this goes.
class EngineServices {
 public:
  EngineServices() = default;
  ~EngineServices();
  EngineServices(EngineServices&& other) noexcept;
  EngineServices& operator=(EngineServices&& other) noexcept;
  EngineServices(const EngineServices&) = delete;
  EngineServices& operator=(const EngineServices&) = delete;

  bool IsInstalled() const { return !hooks_.empty(); }
  void Uninstall();

 private:
  friend EngineServices InstallEngineServices();
  std::vector<FrameHookId> hooks_;
};

[[nodiscard]] EngineServices InstallEngineServices();

// The colour the back buffer is cleared to at the start of the Render phase (default black).
void SetBackBufferClearColor(const Color& color);
Color BackBufferClearColor();

}  // namespace engine
