/*
 * Runs one frame as a fixed sequence of lifecycle passes and hook passes, over state shared by the
 * whole process. AddHook, RemoveHook and RunHooks meet in one hook list, which RunHooks copies
 * from before calling anything, so a hook may add or remove hooks while it runs. Exceptions from
 * hooks are not caught here, so one ends the frame early and reaches RunFrame's caller.
 */
#include "engine/core/frame_loop.h"

#include <memory>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct Hook {
  FrameHookId id = 0;
  FramePhase phase = FramePhase::Input;
  std::function<void()> fn;
  // Read by RunHooks through its snapshot, which can still hold a hook already erased from the
  // list.
  bool removed = false;
};

struct LoopState {
  std::vector<std::shared_ptr<Hook>> hooks;
  FrameHookId nextId = 1;
  bool inFrame = false;
};

LoopState& L() {
  static LoopState state;
  return state;
}

void RunHooks(FramePhase phase) {
  // Shared ownership keeps a running hook's function alive if it removes itself.
  std::vector<std::shared_ptr<Hook>> snapshot;
  for (const auto& h : L().hooks) {
    if (h->phase == phase) snapshot.push_back(h);
  }
  for (const auto& h : snapshot) {
    if (!h->removed) h->fn();
  }
}

struct FrameGuard {
  FrameGuard() { L().inFrame = true; }
  ~FrameGuard() { L().inFrame = false; }
};

}  // namespace

FrameHookId FrameLoop::AddHook(FramePhase phase, std::function<void()> hook) {
  LoopState& s = L();
  auto h = std::make_shared<Hook>();
  h->id = s.nextId++;
  h->phase = phase;
  h->fn = std::move(hook);
  s.hooks.push_back(h);
  return h->id;
}

bool FrameLoop::RemoveHook(FrameHookId id) {
  auto& hooks = L().hooks;
  for (auto it = hooks.begin(); it != hooks.end(); ++it) {
    if ((*it)->id == id) {
      (*it)->removed = true;
      hooks.erase(it);
      return true;
    }
  }
  return false;
}

void FrameLoop::RunFrame(float unscaledDelta) {
  if (L().inFrame) {
    Log::Error("FrameLoop: RunFrame called inside a frame; ignored");
    return;
  }
  // Clears the flag on every way out, a throwing hook included; otherwise all later frames would
  // be refused as nested.
  FrameGuard guard;
  Time::BeginFrame(unscaledDelta);
  RunHooks(FramePhase::Input);
  Lifecycle::RunStarts();
  Lifecycle::RunFrames();
  RunHooks(FramePhase::Frame);
  RunHooks(FramePhase::Routines);
  RunHooks(FramePhase::Tweens);
  Lifecycle::RunLateFrames();
  RunHooks(FramePhase::LateFrame);
  Lifecycle::FlushDestroys();
  SceneManager::ProcessPendingLoad();
  Lifecycle::FlushDestroys();
  RunHooks(FramePhase::Destroy);
  RunHooks(FramePhase::Render);
}

bool FrameLoop::InFrame() {
  return L().inFrame;
}

void FrameLoop::BroadcastAppPaused(bool paused) {
  Lifecycle::BroadcastAppPaused(paused);
}
void FrameLoop::BroadcastAppQuitting() {
  Lifecycle::BroadcastAppQuitting();
}

void FrameLoop::Reset() {
  for (const auto& h : L().hooks)
    h->removed = true;
  // nextId is left alone, so an id from before the reset can't match a hook added later.
  L().hooks.clear();
}

}  // namespace engine
