#include "ui/toggle_new_label_component.h"

#include "engine/core/template.h"

void NewLabelToggleComponent::OnCreated() {
  engine::Toggle* toggle = button.Get();
  if (toggle == nullptr) return;
  Subscriptions() += toggle->onValueChanged.Connect([this](bool isOn) { OnToggleChanged(isOn); });
}

void NewLabelToggleComponent::OnToggleChanged(bool isOn) {
  engine::Text* label = objNormalLable.Get();
  if (label == nullptr) return;
  label->SetFontStyle(isOn ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  label->SetFontSize(isOn ? selectSize : normalSize);
  label->SetColor(isOn ? kSelectColor : kNormalColor);
}

void NewLabelToggleComponent::RemapReferences(const engine::HandleRemap& remap) {
  objNormalLable = remap.Remap(objNormalLable);
  button = remap.Remap(button);
}
