/*
 * Tracks pointer and interactable state and shows it as a tint on a target graphic. Pointer events
 * and setters change a field, then call UpdateTransition, which derives the current state and
 * writes its colour. appliedState_ remembers the last state shown, so unforced calls that change
 * nothing leave the graphic alone.
 */
#include "engine/ui/button_selectable.h"

#include "engine/core/template.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// Leaves out the pointer flags and appliedState_, so a clone does not inherit the hover or press
// of its source.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      transition_(other.transition_),
      colors_(other.colors_) {}

void Selectable::RemapReferences(const HandleRemap& remap) {
  targetGraphic_ = remap.Remap(targetGraphic_);
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  UpdateTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() &&
         CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = graphic != nullptr ? graphic->HandleOf<Graphic>() : Handle<Graphic>{};
  // Forced, because the state may be unchanged while the new graphic has not been tinted yet.
  UpdateTransition(true);
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  UpdateTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  UpdateTransition(true);
}

// The order sets the priority: disabled beats pressed, and pressed beats highlighted, so a held
// button stays pressed after the pointer leaves, until the left button is released.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = true;
  UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  UpdateTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateTransition();
}

void Selectable::OnActivated() {
  UpdateTransition(true);
}

// Clears the flags so that a press or hover from before does not show on reactivation, when
// OnActivated repaints by force.
void Selectable::OnDeactivated() {
  pointerInside_ = false;
  pointerDown_ = false;
}

void Selectable::UpdateTransition(bool force) {
  if (transition_ != Transition::ColorTint) return;
  Graphic* graphic = targetGraphic_.Get();
  if (graphic == nullptr) return;
  SelectionState state = CurrentSelectionState();
  // Needs a graphic to get this far, so appliedState_ only records states that were really
  // painted.
  if (!force && appliedState_ == static_cast<int>(state)) return;
  appliedState_ = static_cast<int>(state);
  Color c = colors_.normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  // Channels are clamped after scaling: 0.8 with a multiplier of 1.5 gives 1.2, stored as 1. Alpha
  // is scaled too.
  float m = colors_.colorMultiplier;
  graphic->SetColor({mathf::Clamp01(c.r * m), mathf::Clamp01(c.g * m), mathf::Clamp01(c.b * m),
                     mathf::Clamp01(c.a * m)});
}

}  // namespace engine
