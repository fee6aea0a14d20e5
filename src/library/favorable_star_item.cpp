/*
 * Connects a star's button to its owner's callback and keeps the selected state in the active flag
 * of starSelect, with no separate boolean.
 */
#include "library/favorable_star_item.h"

#include <utility>

namespace Tesselon::Scripts::Menu::Panel::Popup {

void FavorableStarItem::Init(std::function<void(int)> action, int index) {
  starIndex = index;
  engine::Button* button = btn.Get();
  if (button == nullptr) return;
  // An id of 0 means no listener yet; removing the earlier one keeps a repeated Init from
  // reporting a tap twice.
  if (clickListener_ != 0) button->onClick.RemoveListener(clickListener_);
  clickListener_ = button->onClick.AddListener(
      [self = HandleOf<FavorableStarItem>(), action = std::move(action)] {
        const FavorableStarItem* star = self.Get();
        if (star != nullptr && action) action(star->starIndex);
      });
}

void FavorableStarItem::SetSelect(bool selected) {
  if (engine::GameObject* mark = starSelect.Get()) mark->SetActive(selected);
}

bool FavorableStarItem::GetIsSelect() const {
  const engine::GameObject* mark = starSelect.Get();
  // A star without a mark object counts as not selected, whatever SetSelect was given.
  return mark != nullptr && mark->ActiveSelf();
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
