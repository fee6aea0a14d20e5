/*
 * Keeps an on/off flag, its graphic and its group in step. After construction the flag changes
 * only in Set, which may refuse, then stores it, has the group switch the others off, and updates
 * the graphic before listeners run. The group switches members off through the same Set, so the
 * two classes call into each other.
 */
#include "engine/ui/toggle.h"

#include "engine/core/template.h"
#include "engine/ui/toggle_group.h"

namespace engine {

// Copies the group handle without registering; RemapReferences does that once the handle points at
// the right group.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      IPointerClickHandler(other),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_) {}

Toggle::~Toggle() {
  if (ToggleGroup* g = Group()) g->UnregisterToggle(this);
}

void Toggle::RemapReferences(const HandleRemap& remap) {
  Selectable::RemapReferences(remap);
  graphic_ = remap.Remap(graphic_);
  group_ = remap.Remap(group_);
  // The copy joins its group (the copied one, or the original's when that is outside the copy).
  if (ToggleGroup* g = Group()) g->RegisterToggle(this);
}

ToggleGroup* Toggle::Group() const {
  return dynamic_cast<ToggleGroup*>(group_.Get());
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = Group()) old->UnregisterToggle(this);
  group_ = group != nullptr ? group->GetHandle() : Handle<Component>{};
  if (group == nullptr) return;
  group->RegisterToggle(this);
  if (isOn_ && IsActiveAndEnabled() && group->IsActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic != nullptr ? graphic->HandleOf<Graphic>() : Handle<Graphic>{};
  UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = Group();
  bool grouped = g != nullptr && g->IsActiveAndEnabled() && IsActiveAndEnabled();
  if (grouped && isOn_ && !on && !g->AllowSwitchOff()) {
    // The last one on in a group that must keep one stays on.
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles())
      otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  if (on == isOn_) return;
  // Must be stored before the group is told. Switching B on makes the group switch A off, and A's
  // own Set agrees only because it already finds B on.
  isOn_ = on;
  if (grouped && on) g->NotifyToggleOn(this, notify);
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnActivated() {
  Selectable::OnActivated();
  UpdateGraphic();
  ToggleGroup* g = Group();
  // Group rules are skipped while inactive, so a toggle that wakes up on switches the others off
  // now.
  if (g != nullptr && isOn_ && g->IsActiveAndEnabled()) g->NotifyToggleOn(this);
}

}  // namespace engine
