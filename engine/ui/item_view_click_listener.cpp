/*
 * Get reuses the listener an object already has, so repeated calls do not stack listeners. Left
 * clicks reach the handler; other buttons or an empty handler do nothing.
 */
#include "engine/ui/item_view_click_listener.h"

namespace engine {

ItemClickListener* ItemClickListener::Get(GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* existing = object->GetComponent<ItemClickListener>()) return existing;
  return object->AddComponent<ItemClickListener>();
}

void ItemClickListener::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !handler_) return;
  Handler handler = handler_;  // the handler may replace itself
  handler(GetGameObject());
}

}  // namespace engine
