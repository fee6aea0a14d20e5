#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace engine {
namespace {
const std::string kNoName;
}  // namespace

Component::Component() {
  id_ = GlobalHandleRegistry<Component>().Register(this);
}

Component::Component(const Component& other) : enabled_(other.enabled_) {
  id_ = GlobalHandleRegistry<Component>().Register(this);
}

Component::~Component() {
  GlobalHandleRegistry<Component>().Unregister(id_);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ != nullptr) Lifecycle::Reconcile(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !disposing_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

bool Component::IsDestroyed() const {
  return destroyRequested_ || disposing_ || (owner_ != nullptr && owner_->IsDestroyed());
}

Transform* Component::GetTransform() const {
  return owner_ != nullptr ? owner_->GetTransform() : nullptr;
}

const std::string& Component::Name() const {
  return owner_ != nullptr ? owner_->Name() : kNoName;
}

}  // namespace engine
