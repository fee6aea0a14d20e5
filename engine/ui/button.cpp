/*
 * Turns left clicks and direct Press calls into onClick, if the button is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

}  // namespace engine
