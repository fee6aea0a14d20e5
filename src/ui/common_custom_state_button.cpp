/*
 * Keeps the selected state in the background object's own active flag, so without a background it
 * reads as unselected.
 */
#include "ui/common_custom_state_button.h"

void CustomStateButton::SetState(bool isSelected) {
  if (engine::Image* bg = imgSelectedBg.Get()) bg->GetGameObject()->SetActive(isSelected);
}

bool CustomStateButton::IsSelected() const {
  engine::Image* bg = imgSelectedBg.Get();
  return bg != nullptr && bg->GetGameObject()->ActiveSelf();
}
