#pragma once
// UiModule: plugs the interface toolkit into the frame loop. Install after the input system's own
// Input hook (the event system reads the samples that hook publishes); it adds the event system
// to the Input phase and the layout pass to the Render phase, ahead of any canvas render hook
// added after it.

#include "engine/core/frame_loop.h"

namespace engine {

class UiModule {
 public:
  static void Install();
  static void Uninstall();
  static bool Installed();
};

}  // namespace engine
