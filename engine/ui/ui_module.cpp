/*
 * Ties event processing and layout rebuilding to the frame loop. The two hook ids live in one
 * function-local static, where 0 means no hook, and Install and Uninstall both work through it.
 */
#include "engine/ui/ui_module.h"

#include "engine/ui/event_system.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {
namespace {

struct Hooks {
  FrameHookId input = 0;
  FrameHookId layout = 0;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

void UiModule::Install() {
  // Idempotent, and safe after FrameLoop::Reset dropped the hooks behind our back.
  Uninstall();
  Hooks& h = State();
  h.input = FrameLoop::AddHook(FramePhase::Input, [] { EventSystem::ProcessFrame(); });
  h.layout = FrameLoop::AddHook(FramePhase::Render, [] { LayoutRebuilder::RebuildDirty(); });
}

void UiModule::Uninstall() {
  Hooks& h = State();
  if (h.input != 0) FrameLoop::RemoveHook(h.input);
  if (h.layout != 0) FrameLoop::RemoveHook(h.layout);
  // Zeroed ids make a repeated Uninstall do nothing.
  h = Hooks{};
}

bool UiModule::Installed() {
  return State().input != 0;
}

}  // namespace engine
