/*
 * Links a component to its owning object and to the process-wide services. Construction registers
 * a handle id, which then keys the component's routines and delayed calls, and destruction
 * unregisters it. State queries combine the component's own flags with the owner's and also work
 * before there is an owner.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {
const std::string kNoName;
}  // namespace

Component::Component() {
  id_ = GlobalHandleRegistry<Component>().Register(this);
}

// Owner, lifecycle flags and subscriptions start at their defaults, and the new id keeps handles
// to the original from resolving to the copy.
Component::Component(const Component& other) : enabled_(other.enabled_) {
  id_ = GlobalHandleRegistry<Component>().Register(this);
}

Component::~Component() {
  GlobalHandleRegistry<Component>().Unregister(id_);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already updated when Reconcile runs; without an owner, only the flag changes.
  if (owner_ != nullptr) Lifecycle::Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
  // destroyRequested_ is not tested, so a component marked for destruction can still give true
  // until disposal begins.
  return enabled_ && !disposing_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

bool Component::IsDestroyed() const {
  return destroyRequested_ || disposing_ || (owner_ != nullptr && owner_->IsDestroyed());
}

Transform* Component::GetTransform() const {
  return owner_ != nullptr ? owner_->GetTransform() : nullptr;
}

RectTransform* Component::GetRectTransform() const {
  return owner_ != nullptr ? owner_->GetRectTransform() : nullptr;
}

const std::string& Component::Name() const {
  return owner_ != nullptr ? owner_->Name() : kNoName;
}

}  // namespace engine

namespace engine {

RoutineId Component::StartRoutine(Routine routine) {
  // enabled_ plays no part here: a disabled component on an active object can start routines.
  if (disposing_ || owner_ == nullptr || !owner_->ActiveInHierarchy()) {
    Log::Warning("StartRoutine refused: \"{0}\" is not active", Name());
    return {};
  }
  return RoutineScheduler::Main().Start(id_, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  RoutineScheduler::Main().Stop(id);
}

void Component::StopAllRoutines() {
  RoutineScheduler::Main().StopAll(id_);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
  // Unlike StartRoutine, this asks nothing of the owner, so an inactive or unattached component
  // can schedule calls.
  DelayedCalls::Main().Invoke(id_, std::move(name), delay, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float delay, float period,
                                std::function<void()> fn) {
  DelayedCalls::Main().InvokeRepeating(id_, std::move(name), delay, period, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  DelayedCalls::Main().Cancel(id_, name);
}

void Component::CancelInvoke() {
  DelayedCalls::Main().CancelAll(id_);
}

bool Component::IsInvoking(const std::string& name) const {
  return DelayedCalls::Main().IsPending(id_, name);
}

}  // namespace engine
