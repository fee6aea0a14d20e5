#pragma once
// ResetEngine: leaves the engine's process-wide state as a fresh process finds it, for tests,
// benchmarks and the headless app between runs. Main thread only, with no frame running.
//
// It unloads every scene and kept object (their components are disposed), takes every hook off
// the frame loop, stops routines, delayed calls and tweens, drops queued main-thread work, puts
// the time back at zero on the steady clock, the job system back to its default workers, and
// removes the input system, the render device, the UI modules, the screen size and the data
// folder override. The game's own state (services, hooks, caches) is the game's to forget.

namespace engine {

void ResetEngine();

}  // namespace engine
