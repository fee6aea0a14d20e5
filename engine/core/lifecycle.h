#pragma once
// The engine side of the component lifecycle (the rules are at the top of component.h): bringing
// components in line with their activation state, the per-frame passes, deferred destruction and
// disposal. Used by GameObject, SceneManager and FrameLoop; game code has no reason to call it.
//
// Every pass walks a snapshot of handles taken before the first callback and resolves each handle
// again right before calling, so callbacks may add, destroy, enable, disable or re-parent anything.

#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"

namespace engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  // OnCreated / OnActivated / OnDeactivated as the current state asks, for one component or for
  // every component of a subtree (hierarchy order).
  static void Reconcile(Component& component);
  static void Reconcile(GameObject& root);

  // Frame phase: pending OnStarted calls, then OnFrame. LateFrame phase: OnLateFrame.
  static void RunStarts();
  static void RunFrames();
  static void RunLateFrames();
  static void BroadcastAppPaused(bool paused);
  static void BroadcastAppQuitting();

  static void RequestDestroy(GameObject& object);
  static void RequestDestroy(Component& component);
  // Destroys everything requested so far, and whatever those disposals request in turn.
  static void FlushDestroys();
  static void ClearDestroyQueue();
  // OnDeactivated, then OnDisposed, for every component of the subtree; frees nothing.
  static void DisposeSubtree(GameObject& root);

  // Handles of every component below `root` in hierarchy order (root included).
  static void SnapshotComponents(const GameObject& root, std::vector<HandleId>& out);

 private:
  using Filter = bool (*)(const Component&);
  // Components passing `filter` in the live part of every loaded scene, in hierarchy order:
  // objects marked destroyed are skipped with their subtrees, inactive ones too unless asked.
  static void CollectLive(Filter filter, bool includeInactive, std::vector<HandleId>& out);
  static void CollectFrom(const GameObject& o, Filter filter, bool includeInactive,
                          std::vector<HandleId>& out);
  // Started-or-not, may this component get frame callbacks right now.
  static bool IsRunnable(const Component& c);
  static void DisposeComponent(Component& c);
  // Ends the routines and delayed calls the component owns.
  static void EndOwnedWork(Component& c);
  static void FreeObject(GameObject& object);
  static void FreeComponent(Component& c);
};

}  // namespace engine
