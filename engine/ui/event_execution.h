#pragma once
// Finding and calling pointer handlers on objects (see event_handlers.h for the rule).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

class EventExecution {
 public:
  // True when `object` has an active and enabled component implementing H.
  template <class H>
  static bool HasHandler(const GameObject* object) {
    if (object == nullptr) return false;
    for (H* h : object->GetComponents<H>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c != nullptr && c->IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // The first object from `start` upwards with a handler of type H, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->Parent()) {
      if (HasHandler<H>(o)) return o;
    }
    return nullptr;
  }

  // Calls `call(handler)` on every active, enabled H of `object`, over a snapshot: a handler that
  // destroys or disables another one on the object stops that one's call. False when none ran.
  template <class H, class Call>
  static bool Execute(GameObject* object, Call call) {
    if (object == nullptr) return false;
    std::vector<Handle<Component>> targets;
    for (H* h : object->GetComponents<H>()) {
      if (auto* c = dynamic_cast<Component*>(h)) targets.push_back(c->GetHandle());
    }
    bool ran = false;
    for (const Handle<Component>& target : targets) {
      Component* c = target.Get();
      if (c == nullptr || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
      call(*dynamic_cast<H*>(c));
      ran = true;
    }
    return ran;
  }

  // Execute on the first handler object from `start` upwards; returns that object or null.
  template <class H, class Call>
  static GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<H>(start);
    if (target != nullptr) Execute<H>(target, call);
    return target;
  }
};

}  // namespace engine
