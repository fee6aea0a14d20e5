#pragma once
// The frame loop. One frame is Time::BeginFrame(delta), then these phases in order:
//   Input      hooks (input events)
//   Frame      pending OnStarted, then OnFrame, then hooks
//   Routines   hooks (routines, delayed calls, main-thread continuations)
//   Tweens     hooks
//   LateFrame  OnLateFrame, then hooks
//   Destroy    deferred destroys, a pending scene load, destroys requested by either, then hooks
//   Render     hooks
// Other modules plug into a phase with AddHook, so this layer depends on none of them. Hooks of a
// phase run in the order added; one added during a frame first runs in the next pass over its
// phase, and one removed is never called again, even later in the same pass.

#include <cstdint>
#include <functional>

namespace engine {

enum class FramePhase { Input, Frame, Routines, Tweens, LateFrame, Destroy, Render };

using FrameHookId = uint64_t;  // 0 is never a hook

class FrameLoop {
 public:
  static FrameHookId AddHook(FramePhase phase, std::function<void()> hook);
  static bool RemoveHook(FrameHookId id);

  // Runs one frame of `unscaledDelta` seconds. A call from inside a frame is logged and ignored.
  static void RunFrame(float unscaledDelta);
  static bool InFrame();

  // OnAppPaused / OnAppQuitting to every live component that has had OnCreated.
  static void BroadcastAppPaused(bool paused);
  static void BroadcastAppQuitting();

  // For tests: drops every hook.
  static void Reset();
};

}  // namespace engine
