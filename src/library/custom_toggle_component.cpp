/*
 * Connects to the toggle on its own object at creation and swaps the two looks on each value
 * change; without a toggle nothing is connected.
 */
#include "library/custom_toggle_component.h"

namespace Tesselon::Scripts::Menu::Component {

void CustomToggleComponent::OnCreated() {
  engine::Toggle* own = GetComponent<engine::Toggle>();
  if (own == nullptr) return;
  toggle = own->HandleOf<engine::Toggle>();
  Subscriptions() += own->onValueChanged.Connect([this](bool isOn) { OnValueChanged(isOn); });
}

void CustomToggleComponent::OnValueChanged(bool isOn) {
  if (engine::GameObject* normal = objNormal.Get()) normal->SetActive(!isOn);
  if (engine::GameObject* select = objSelect.Get()) select->SetActive(isOn);
}

}  // namespace Tesselon::Scripts::Menu::Component
