/*
 * Ties a tab button to the page that shares its index. Creation finds the button, tween, index,
 * controller and page, then subscribes to the click and to the page's state. A click is handed to
 * the controller's current page, which does the switching; the tween moves only when the target
 * page reports a state change.
 */
#include "ui/tab_button.h"

#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

float OpenTabButton::TweenDuration() const {
  Tween::TweenBase* tween = stateTween.Get();
  return tween != nullptr ? tween->playbackTime : 0.0f;
}

// OnCreated fills the handle from a MenuController, which is what makes the static cast valid.
MenuController* OpenTabButton::GetMenuController() const {
  return static_cast<MenuController*>(menuController.Get());
}

void OpenTabButton::OnCreated() {
  engine::Button* ownButton = GetComponent<engine::Button>();
  button = ownButton != nullptr ? ownButton->HandleOf<engine::Button>()
                                : engine::Handle<engine::Button>();
  Tween::TweenBase* ownTween = GetComponent<Tween::TweenBase>();
  stateTween = ownTween != nullptr ? ownTween->HandleOf<Tween::TweenBase>()
                                   : engine::Handle<Tween::TweenBase>();

  // Stays -1 if the search does not find this button; the range check below then leaves it without
  // a page.
  tabIndex = -1;
  if (engine::GameObject* parent = GetGameObject()->Parent()) {
    std::vector<OpenTabButton*> siblings = parent->GetComponentsInChildren<OpenTabButton>(false);
    for (size_t i = 0; i < siblings.size(); ++i) {
      if (siblings[i] == this) tabIndex = static_cast<int>(i);
    }
  } else {
    tabIndex = 0;
  }

  MenuController* controller = GetComponentInParent<MenuController>(true);
  menuController =
      controller != nullptr ? controller->GetHandle() : engine::Handle<engine::Component>();

  // Connected before the early returns below, so a button without a page still hears clicks;
  // OnClick checks the controller itself.
  if (ownButton != nullptr) {
    Subscriptions() += ownButton->onClick.Connect([this] { OnClick(); });
  }

  if (controller == nullptr) return;
  std::vector<TabOverlay*> pages = controller->GetOverlays<TabOverlay>();
  if (tabIndex < 0 || tabIndex >= static_cast<int>(pages.size())) {
    // More buttons than pages is a broken scene: this button follows no page.
    engine::Log::Error(engine::Format("Tab button {0} has no tab page.", tabIndex));
    return;
  }
  TabOverlay* page = pages[tabIndex];
  targetTab = page->HandleOf<TabOverlay>();
  Subscriptions() +=
      page->OnStateChanged.Connect([this](bool state) { OnTargetStateChanged(state); });
}

void OpenTabButton::OnClick() {
  MenuController* controller = GetMenuController();
  if (controller == nullptr) return;
  // The cast gives null when nothing is current or the current overlay is not a tab page, and the
  // click then does nothing.
  if (auto* page = dynamic_cast<TabOverlay*>(controller->CurrentOverlay()))
    page->OpenTabIndex(tabIndex);
}

void OpenTabButton::OnTargetStateChanged(bool state) {
  if (Tween::TweenBase* tween = stateTween.Get()) {
    if (state) {
      tween->PlayForward(false);
    } else {
      tween->PlayBackward(false);
    }
  }
  // Sent even without a tween, so listeners still follow the page.
  OnStateChanged.Invoke(this, state);
}

}  // namespace Veltrane::TesselonEngine::Menu
