#include "ui/popup_menu.h"

#include "engine/ui/graphic_raycaster.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlay;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
using Veltrane::TesselonEngine::Tween::PlaybackDirection;
using Veltrane::TesselonEngine::Tween::TweenBase;

void PopupMenu::OnCreated() {
  MenuOverlay::OnCreated();
  baseCreated = true;
  FindCloseButton();
}

void PopupMenu::FindCloseButton() {
  engine::GameObject* parent = GetGameObject()->Parent();
  engine::GameObject* first =
      parent != nullptr && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
  // The popup itself in the first place is a scene without a close button.
  if (first == nullptr || first == GetGameObject()) return;
  engine::Button* button = first->GetComponent<engine::Button>();
  closeButton =
      button != nullptr ? button->HandleOf<engine::Button>() : engine::Handle<engine::Button>();
  TweenBase* tween = first->GetComponent<TweenBase>();
  closeTween = tween != nullptr ? tween->HandleOf<TweenBase>() : engine::Handle<TweenBase>();
}

void PopupMenu::Open(MenuOverlayOpenDataPtr data) {
  if (closeButton.Get() == nullptr || closeTween.Get() == nullptr) {
    // A replaced creation step never ran the base one; once it has run, only the lookup is
    // repeated, so the overlay's own tween does not gain a second listener.
    if (baseCreated) {
      FindCloseButton();
    } else {
      PopupMenu::OnCreated();
    }
  }
  MenuOverlay::Open(std::move(data));

  if (TweenBase* tween = closeTween.Get()) {
    tween->_onProgress.RemoveAllListeners();
    Subscriptions() += tween->_onProgress.Connect([this](float value) { OnProgress(value); });
  }
  engine::Button* button = closeButton.Get();
  if (button != nullptr) {
    button->onClick.RemoveAllListeners();
    if (mEnableCloseButton) {
      Subscriptions() += button->onClick.Connect([this] { OnClickCloseButton(); });
    }
    button->GetGameObject()->SetActive(mEnableCloseButton);
  }
  if (TweenBase* tween = closeTween.Get()) tween->PlayForward(false);
  UpdateCanvasInput();
}

void PopupMenu::Close(bool animate) {
  MenuOverlay::Close(animate);
  if (TweenBase* tween = closeTween.Get()) tween->PlayBackward(true);
  UpdateCanvasInput();
}

void PopupMenu::UpdateCanvasInput() {
  // The popup canvas is never the one switched on, yet a popup shown over it must take the
  // touches: its canvas takes input exactly while some popup is open.
  MenuController* controller = GetMenuController();
  if (controller == nullptr) return;
  engine::GraphicRaycaster* raycaster = controller->GetRaycaster();
  if (raycaster == nullptr) return;
  bool anyOpen = false;
  for (const MenuOverlay* overlay : controller->Overlays())
    anyOpen = anyOpen || overlay->IsOpened();
  raycaster->SetEnabled(anyOpen || controller == MenuController::ActiveMenuController());
}

void PopupMenu::OnProgress(float value) {
  TweenBase* own = GetTween();
  if (own == nullptr || value != 0.0f) return;
  if (own->isPlaying() && own->playbackDirection == PlaybackDirection::BACKWARD) {
    if (engine::Button* button = closeButton.Get()) button->GetGameObject()->SetActive(false);
  }
}

void PopupMenu::OnClickCloseButton() {
  auto* controller =
      MenuController::GetMenuController(InternalAppSettings::PopupMenuControllerName);
  if (controller != nullptr) controller->CloseOverlay(this, true);
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
