#pragma once
// Component: behaviour attached to a GameObject. The engine calls the lifecycle callbacks below;
// a component never calls them itself.
//
// Order rules
//  1. OnCreated runs once, the first time the component's object is active in the hierarchy
//     (active itself, every ancestor active, its scene loaded). It runs synchronously wherever
//     that happens: inside AddComponent, SetActive, SetParent, Instantiate, or inside another
//     component's callback. It runs whether or not the component is enabled. A scene's objects
//     all get OnCreated when the scene's builder has returned, in hierarchy order; an object
//     built detached (templates, clones) gets it when it is attached to a live parent.
//  2. OnActivated follows OnCreated when the component is enabled, and runs again each time the
//     component becomes enabled while its object is active in the hierarchy (or the object
//     becomes active in the hierarchy while the component is enabled). OnDeactivated is its
//     mirror. When an object or an ancestor is deactivated, every activated component below is
//     deactivated in hierarchy order: parents before children, components in the order added.
//  3. OnStarted runs once, at the start of the Frame phase of the first frame in which the
//     component is active and enabled, before its first OnFrame. All pending OnStarted calls of a
//     frame run before any OnFrame of that frame; components made ready by an OnStarted get
//     theirs in the same frame. So every object of a loaded scene has had OnCreated before any
//     of them has OnStarted.
//  4. OnFrame and OnLateFrame run only for started components that are enabled and active in the
//     hierarchy, in hierarchy order. Each pass walks a snapshot taken when the pass begins:
//     a component added or enabled during the OnFrame pass gets its first OnStarted/OnFrame next
//     frame; one disabled, deactivated or destroyed during a pass is skipped from then on.
//  5. Destroy marks at once and frees at the end of the frame (the Destroy phase). A marked
//     component gets no further OnStarted/OnFrame/OnLateFrame, and lookups (GetComponent, Find*)
//     no longer return it, but handles to it still resolve until the Destroy phase; then they
//     resolve to null. In the Destroy phase an activated component gets OnDeactivated, then every
//     component that had OnCreated gets OnDisposed, then it is freed. Unloading a scene does the
//     same for every object of the scene. A component that never had OnCreated gets no
//     OnDisposed.
//  6. Routines started through StartRoutine end when the object leaves the hierarchy's active
//     state or the component is destroyed; disabling the component alone does not stop them.
//     Named delayed calls (Invoke*) end only when the component is destroyed.
//  7. OnAppPaused(bool) and OnAppQuitting are broadcast to every live component that has had
//     OnCreated (enabled or not), in hierarchy order: the current scene, then the objects kept
//     across scene loads.

#include <memory>
#include <string>
#include <vector>

#include <type_traits>

#include "engine/core/delayed_calls.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
class HandleRemap;
class Lifecycle;

class Component {
 public:
  using HandleBase = Component;

  Component();
  virtual ~Component();
  Component& operator=(const Component&) = delete;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  // Marked by Destroy (itself or its object or an ancestor); still reachable until the frame ends.
  bool IsDestroyed() const;
  // Marked itself, its object not asked: for walks that have checked the object.
  bool IsDestroyedSelf() const { return destroyRequested_ || disposing_; }

  GameObject* GetGameObject() const { return owner_; }
  Transform* GetTransform() const;
  // The owner's transform as a UI rect transform; null when it is a plain one or unattached.
  RectTransform* GetRectTransform() const;
  // Name of the owning object ("" before the component is attached).
  const std::string& Name() const;

  HandleId Id() const { return id_; }
  Handle<Component> GetHandle() const { return Handle<Component>(id_); }
  // A handle typed as T; null when this component is not a T.
  template <class T>
  Handle<T> HandleOf() const {
    return HandleCast<T>(GetHandle());
  }

  // Routines and named delayed calls owned by this component (see rule 6). Starting a routine
  // on an object that is not active in the hierarchy is refused with a log line.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  void Invoke(std::string name, float delay, std::function<void()> fn);
  void InvokeRepeating(std::string name, float delay, float period, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name = {}) const;

  // Event connections this component holds: all of them end when it is disposed, so a listener
  // kept here may capture `this`. `Subscriptions() += button->onClick.Connect(...)`.
  Connections& Subscriptions() { return subscriptions_; }

  // Lookups on the owning object (defined in object.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Cloning a live object copies the components that return a copy here; the default is not
  // cloneable. The usual override is `return CloneOf(*this);`: the protected
  // copy constructor gives the copy a fresh identity and keeps only the enabled flag.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Called on each copy after a whole tree has been cloned, before its OnCreated: handles that
  // pointed into the original tree can be turned into handles into the copy (see HandleRemap).
  virtual void RemapReferences(const HandleRemap& /*remap*/) {}

 protected:
  Component(const Component& other);

  virtual void OnCreated() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  virtual void OnStarted() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisposed() {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppQuitting() {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  GameObject* owner_ = nullptr;  // the owner holds this component by unique_ptr
  Connections subscriptions_;
  HandleId id_;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  bool disposing_ = false;
  bool disposed_ = false;
};

// The usual Clone body, `return CloneOf(*this);`: the type is taken from `*this`, so a body
// copied into another component cannot name the wrong class and slice the copy.
// `Base` is the pointer type returned (Transform for CloneTransform).
template <class Base = Component, class T>
std::unique_ptr<Base> CloneOf(const T& self) {
  static_assert(std::is_base_of_v<Component, Base> && std::is_base_of_v<Base, T>,
                "CloneOf copies components");
  return std::make_unique<T>(self);
}

}  // namespace engine

// The lookups above are templates over GameObject; pull it in so they are usable from here.
#include "engine/core/object.h"  // IWYU pragma: export
