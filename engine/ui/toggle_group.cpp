/*
 * Holds handles to toggles and enforces its rule by calling their setters, which consult this
 * group in turn. Membership is filtered on each read, so destroyed, disabled or regrouped toggles
 * drop out of the results even while their handles remain in the list.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

// The copy starts with no members; copied toggles register themselves in Toggle::RemapReferences.
ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : Component(other), allowSwitchOff_(other.allowSwitchOff_) {}

void ToggleGroup::SetAllowSwitchOff(bool on) {
  allowSwitchOff_ = on;
  if (!on && IsActiveAndEnabled()) EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle == nullptr) return;
  Handle<Component> h = toggle->GetHandle();
  if (std::find(toggles_.begin(), toggles_.end(), h) == toggles_.end()) toggles_.push_back(h);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  if (toggle != nullptr) std::erase(toggles_, toggle->GetHandle());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_) {
    auto* t = dynamic_cast<Toggle*>(h.Get());
    if (t != nullptr && !t->IsDestroyed() && t->IsActiveAndEnabled() && t->Group() == this)
      out.push_back(t);
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles()) {
    if (t->IsOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

bool ToggleGroup::AnyTogglesOn() const {
  return GetFirstActiveToggle() != nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Over a snapshot: a listener may switch toggles or leave the group.
  std::vector<Handle<Component>> others;
  for (Toggle* t : Toggles()) {
    if (t != toggle) others.push_back(t->GetHandle());
  }
  for (const auto& h : others) {
    auto* t = dynamic_cast<Toggle*>(h.Get());
    // Looked up and tested again, since an earlier listener may have destroyed this toggle or
    // switched it off.
    if (t == nullptr || !t->IsOn()) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  // Toggle::Set refuses to switch off the last one on unless this flag is set, so it is raised for
  // the loop and then restored.
  bool keep = allowSwitchOff_;
  allowSwitchOff_ = true;
  for (Toggle* t : ActiveToggles()) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = keep;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> members = Toggles();
  if (members.empty()) return;
  std::vector<Toggle*> on = ActiveToggles();
  if (on.empty()) {
    if (!allowSwitchOff_) members.front()->SetIsOnWithoutNotify(true);
    return;
  }
  // Starts at 1 to keep the earliest member on. That one also lets the rest go off when the group
  // must keep one.
  for (size_t i = 1; i < on.size(); ++i)
    on[i]->SetIsOnWithoutNotify(false);
}

}  // namespace engine
