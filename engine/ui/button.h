#pragma once
// Button: a Selectable that sends onClick when it is clicked (pressed and released over it, see
// EventSystem) while interactable. Listeners bound by the scene go in onClick's persistent part,
// code adds runtime ones (see UiEvent).

#include <memory>

#include "engine/ui/button_selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  // A clone keeps the persistent listeners only.
  Button(const Button& other) = default;

  UiEvent<> onClick;

  // Clicks the button as a pointer would (nothing while not interactable).
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
};

}  // namespace engine
