/*
 * Moves components through creation, activation, start, frame calls and disposal, with flags on
 * each component recording how far it has got. Reconcile compares those flags with the owner's
 * activity and fires what is due; the frame passes then pick out components by the same flags.
 * Destruction has two steps: RequestDestroy marks the target and queues its handle, and
 * FlushDestroys later disposes and frees it. The queue is one static list shared by all scenes.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

struct DestroyRequest {
  HandleId id;
  bool isObject = false;
};

std::vector<DestroyRequest>& Queue() {
  static std::vector<DestroyRequest> queue;
  return queue;
}

Component* ResolveComponent(HandleId id) {
  return GlobalHandleRegistry<Component>().Resolve(id);
}
GameObject* ResolveObject(HandleId id) {
  return GlobalHandleRegistry<GameObject>().Resolve(id);
}

// A callback that throws is logged and the others still run: one faulty component must not stop
// the frame.
template <class F>
void Call(const Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{0} of a component on \"{1}\" threw: {2}", what, c.Name(), e.what());
  } catch (...) {
    Log::Error("{0} of a component on \"{1}\" threw", what, c.Name());
  }
}

// Pending OnStarted calls may make further components ready; a chain this long is a runaway.
constexpr int kMaxStartRounds = 64;

}  // namespace

void Lifecycle::SnapshotComponents(const GameObject& root, std::vector<HandleId>& out) {
  for (const auto& c : root.components_)
    out.push_back(c->id_);
  for (const auto& child : root.children_)
    SnapshotComponents(*child, out);
}

// Each flag is set before its callback, so a nested Reconcile from inside the callback doesn't
// fire the same one twice. An enabled component on an active object gets OnCreated and OnActivated
// in one call; on an inactive object it gets neither until a Reconcile finds the object active.
void Lifecycle::Reconcile(Component& c) {
  GameObject* o = c.owner_;
  if (o == nullptr) return;
  if (!c.created_ && !c.disposing_ && o->ActiveInHierarchy()) {
    c.created_ = true;
    Call(c, "OnCreated", [&] { c.OnCreated(); });
  }
  // Worked out after OnCreated, since that callback may disable the component or deactivate its
  // object, and OnActivated must not follow then.
  bool want = c.created_ && c.enabled_ && !c.disposing_ && o->ActiveInHierarchy();
  if (want && !c.activated_) {
    c.activated_ = true;
    Call(c, "OnActivated", [&] { c.OnActivated(); });
  } else if (!want && c.activated_) {
    c.activated_ = false;
    Call(c, "OnDeactivated", [&] { c.OnDeactivated(); });
  }
  // Routines live while the object is active; a disabled component keeps them.
  if (c.disposing_ || !o->ActiveInHierarchy()) RoutineScheduler::Main().StopAll(c.id_);
}

void Lifecycle::Reconcile(GameObject& root) {
  std::vector<HandleId> ids;
  SnapshotComponents(root, ids);
  for (HandleId id : ids) {
    if (Component* c = ResolveComponent(id)) Reconcile(*c);
  }
}

void Lifecycle::CollectFrom(const GameObject& o, Filter filter, bool includeInactive,
                            std::vector<HandleId>& out) {
  // When inactive objects are left out, checking activeSelf_ is enough: the walk comes down from
  // the root and stops at the first inactive object, so whatever it reaches has active ancestors.
  if (o.destroyRequested_ || o.disposing_ || (!includeInactive && !o.activeSelf_)) return;
  for (const auto& c : o.components_) {
    if (filter(*c)) out.push_back(c->id_);
  }
  for (const auto& child : o.children_)
    CollectFrom(*child, filter, includeInactive, out);
}

void Lifecycle::CollectLive(Filter filter, bool includeInactive, std::vector<HandleId>& out) {
  for (GameObject* root : SceneManager::AllRoots()) {
    if (root->scene_ != nullptr && root->scene_->IsLoaded()) {
      CollectFrom(*root, filter, includeInactive, out);
    }
  }
}

void Lifecycle::RunStarts() {
  // Each round collects afresh, so a component activated by another's OnStarted can start in the
  // same frame, one round later.
  for (int round = 0; round < kMaxStartRounds; ++round) {
    std::vector<HandleId> pending;
    CollectLive(
        [](const Component& c) { return c.activated_ && !c.started_ && !c.destroyRequested_; },
        false, pending);
    if (pending.empty()) return;
    for (HandleId id : pending) {
      Component* c = ResolveComponent(id);
      if (c == nullptr || c->started_ || !IsRunnable(*c)) continue;
      // Set first, so an OnStarted that throws isn't tried again.
      c->started_ = true;
      Call(*c, "OnStarted", [&] { c->OnStarted(); });
    }
  }
  Log::Warning("OnStarted kept making new components ready; the rest start next frame");
}

void Lifecycle::RunFrames() {
  std::vector<HandleId> ids;
  CollectLive([](const Component& c) { return c.activated_ && c.started_ && !c.destroyRequested_; },
              false, ids);
  for (HandleId id : ids) {
    Component* c = ResolveComponent(id);
    if (c != nullptr && c->started_ && IsRunnable(*c)) Call(*c, "OnFrame", [&] { c->OnFrame(); });
  }
}

void Lifecycle::RunLateFrames() {
  std::vector<HandleId> ids;
  // A component first activated during OnFrame has no started_ yet, so it gets no OnLateFrame in
  // this frame; RunStarts has to reach it first.
  CollectLive([](const Component& c) { return c.activated_ && c.started_ && !c.destroyRequested_; },
              false, ids);
  for (HandleId id : ids) {
    Component* c = ResolveComponent(id);
    if (c != nullptr && c->started_ && IsRunnable(*c)) {
      Call(*c, "OnLateFrame", [&] { c->OnLateFrame(); });
    }
  }
}

void Lifecycle::BroadcastAppPaused(bool paused) {
  std::vector<HandleId> ids;
  CollectLive([](const Component& c) { return c.created_ && !c.disposed_ && !c.disposing_; }, true,
              ids);
  for (HandleId id : ids) {
    Component* c = ResolveComponent(id);
    // IsRunnable is not asked, so disabled components and those on inactive objects hear of it
    // too.
    if (c != nullptr && c->created_ && !c->disposed_) {
      Call(*c, "OnAppPaused", [&] { c->OnAppPaused(paused); });
    }
  }
}

void Lifecycle::BroadcastAppQuitting() {
  std::vector<HandleId> ids;
  CollectLive([](const Component& c) { return c.created_ && !c.disposed_ && !c.disposing_; }, true,
              ids);
  for (HandleId id : ids) {
    Component* c = ResolveComponent(id);
    if (c != nullptr && c->created_ && !c->disposed_) {
      Call(*c, "OnAppQuitting", [&] { c->OnAppQuitting(); });
    }
  }
}

bool Lifecycle::IsRunnable(const Component& c) {
  return c.activated_ && c.enabled_ && !c.IsDestroyed() && c.owner_ != nullptr &&
         c.owner_->ActiveInHierarchy();
}

void Lifecycle::RequestDestroy(GameObject& object) {
  // The mark works at once, as collecting skips the whole subtree; the object itself is freed only
  // by the flush.
  object.destroyRequested_ = true;
  Queue().push_back({object.id_, true});
}

void Lifecycle::RequestDestroy(Component& component) {
  component.destroyRequested_ = true;
  Queue().push_back({component.id_, false});
}

void Lifecycle::ClearDestroyQueue() {
  Queue().clear();
}

// Runs after OnDisposed in both disposal paths, so work that OnDisposed itself starts is ended as
// well.
void Lifecycle::EndOwnedWork(Component& c) {
  RoutineScheduler::Main().StopAll(c.id_);
  DelayedCalls::Main().CancelAll(c.id_);
  c.subscriptions_.DisconnectAll();
}

void Lifecycle::DisposeSubtree(GameObject& root) {
  root.disposing_ = true;
  std::vector<HandleId> ids;
  SnapshotComponents(root, ids);
  for (HandleId id : ids) {
    if (Component* c = ResolveComponent(id)) Reconcile(*c);
  }
  // A second pass, so Reconcile has visited the whole subtree before the first OnDisposed.
  // Components that never had OnCreated are skipped, and disposed_ keeps a repeated disposal from
  // calling OnDisposed twice.
  for (HandleId id : ids) {
    Component* c = ResolveComponent(id);
    if (c == nullptr || !c->created_ || c->disposed_) continue;
    c->disposed_ = true;
    Call(*c, "OnDisposed", [&] { c->OnDisposed(); });
    EndOwnedWork(*c);
  }
}

void Lifecycle::DisposeComponent(Component& c) {
  c.disposing_ = true;
  Reconcile(c);
  if (c.created_ && !c.disposed_) {
    c.disposed_ = true;
    Call(c, "OnDisposed", [&] { c.OnDisposed(); });
  }
  EndOwnedWork(c);
}

void Lifecycle::FreeObject(GameObject& object) {
  auto* list = object.OwningList();
  if (list == nullptr) return;  // detached: its holder owns it
  // Read now, because the object is gone by the time the parent is told.
  GameObject* parent = object.parent_;
  auto it = std::find_if(list->begin(), list->end(),
                         [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
  if (it == list->end()) return;
  // Taken out of the list before it is destroyed, so destructor code never meets a list still
  // holding the dying object.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list->erase(it);
  doomed.reset();
  if (parent != nullptr && !parent->disposing_) parent->transform_->OnTransformChildrenChanged();
}

void Lifecycle::FreeComponent(Component& c) {
  GameObject* o = c.owner_;
  if (o == nullptr) return;
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
  if (it == list.end()) return;
  std::unique_ptr<Component> doomed = std::move(*it);
  list.erase(it);
}

void Lifecycle::FlushDestroys() {
  // Requests made by a disposal land in the emptied queue, not in the batch being walked, and the
  // loop goes round again for them. If an object and then its component are queued, freeing the
  // object makes the component's handle resolve to null, so that entry is skipped.
  while (!Queue().empty()) {
    std::vector<DestroyRequest> batch = std::move(Queue());
    Queue().clear();
    for (const DestroyRequest& r : batch) {
      if (r.isObject) {
        if (GameObject* o = ResolveObject(r.id)) {
          DisposeSubtree(*o);
          if (GameObject* still = ResolveObject(r.id)) FreeObject(*still);
        }
      } else if (Component* c = ResolveComponent(r.id)) {
        DisposeComponent(*c);
        if (Component* still = ResolveComponent(r.id)) FreeComponent(*still);
      }
    }
  }
}

}  // namespace engine
