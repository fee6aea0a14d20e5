#include "ui/tabs_toggle_component.h"

#include <vector>

#include "ui/menu_controller.h"

using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::TabOverlay;
using Veltrane::TesselonEngine::Tween::TweenBase;

float TabToggleComponent::TweenDuration() const {
  TweenBase* tween = stateTween.Get();
  return tween != nullptr ? tween->playbackTime : 0.0f;
}

MenuController* TabToggleComponent::GetMenuController() const {
  return static_cast<MenuController*>(menuController.Get());
}

void TabToggleComponent::OnCreated() {
  engine::Toggle* toggle = GetComponent<engine::Toggle>();
  button =
      toggle != nullptr ? toggle->HandleOf<engine::Toggle>() : engine::Handle<engine::Toggle>();
  TweenBase* ownTween = GetComponent<TweenBase>();
  stateTween = ownTween != nullptr ? ownTween->HandleOf<TweenBase>() : engine::Handle<TweenBase>();

  engine::GameObject* parent = GetGameObject()->Parent();
  tabIndex = parent == nullptr ? 0 : -1;
  if (parent != nullptr) {
    std::vector<TabToggleComponent*> siblings =
        parent->GetComponentsInChildren<TabToggleComponent>(false);
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == this) tabIndex = static_cast<int>(i);
    }
  }

  engine::GameObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  MenuController* controller =
      grandparent != nullptr ? grandparent->GetComponentInParent<MenuController>(true) : nullptr;
  menuController =
      controller != nullptr ? controller->GetHandle() : engine::Handle<engine::Component>();

  if (toggle != nullptr) {
    Subscriptions() += toggle->onValueChanged.Connect([this](bool isOn) { OnValueChanged(isOn); });
  }
}

void TabToggleComponent::OnValueChanged(bool isOn) {
  engine::GameObject* mark = selectObj.Get();
  if (!isOn) {
    if (mark != nullptr) mark->SetActive(false);
    return;
  }
  MenuController* controller = GetMenuController();
  auto* page =
      controller != nullptr ? dynamic_cast<TabOverlay*>(controller->CurrentOverlay()) : nullptr;
  if (page == nullptr) return;
  page->OpenTabIndex(tabIndex);
  if (mark != nullptr) mark->SetActive(true);
}
