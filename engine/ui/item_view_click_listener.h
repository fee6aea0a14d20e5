#pragma once
// ItemClickListener: reports a single tap on its object with that object. A press that becomes a
// drag (the list scrolls) is no tap, because the event system sends no click after a drag starts.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class ItemClickListener : public Component, public IPointerClickHandler {
 public:
  using Handler = std::function<void(GameObject*)>;

  ItemClickListener() = default;

  // The listener on `object`, added when it has none.
  static ItemClickListener* Get(GameObject* object);

  // Replaces the handler (an empty one clears it).
  void SetClickEventHandler(Handler handler) { handler_ = std::move(handler); }

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Handler handler_;
};

}  // namespace engine
