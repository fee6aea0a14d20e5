#include "ui/toggle_label_component.h"

#include "engine/core/template.h"

void LabelToggleComponent::OnCreated() {
  engine::Toggle* toggle = button.Get();
  if (toggle == nullptr) return;
  engine::Handle<LabelToggleComponent> self = HandleOf<LabelToggleComponent>();
  listenedTo_ = button;
  listener_ = toggle->onValueChanged.AddListener([self](bool isOn) {
    if (LabelToggleComponent* c = self.Get()) c->OnToggleChanged(isOn);
  });
}

void LabelToggleComponent::OnDisposed() {
  if (engine::Toggle* toggle = listenedTo_.Get()) toggle->onValueChanged.RemoveListener(listener_);
  listener_ = 0;
}

void LabelToggleComponent::OnToggleChanged(bool isOn) {
  engine::Text* label = objNormalLable.Get();
  if (label == nullptr) return;
  label->SetFontStyle(isOn ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  label->SetFontSize(isOn ? kOnFontSize : kOffFontSize);
}

void LabelToggleComponent::RemapReferences(const engine::HandleRemap& remap) {
  objNormalLable = remap.Remap(objNormalLable);
  button = remap.Remap(button);
}
