/*
 * Shows and hides one overlay and passes back requests to its controller. OnCreated looks up the
 * controller, canvas group, tween and widgets that the other methods use through handles. Open and
 * Close flip isOpened, drive the tween and switch input through the canvas group; OnTweenProgress
 * deactivates the object once a backward play has reached its start. OnBack and CloseSelf bring in
 * the controller, which owns the stack.
 */
#include "ui/menu_overlay.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu_controller.h"
#include "ui/menu_widget.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Menu {

using Tween::PlaybackDirection;

MenuController* MenuOverlay::GetMenuController() const {
  // The unchecked cast relies on FindController being the place that fills this handle, with
  // either a MenuController or nothing.
  return static_cast<MenuController*>(menuController.Get());
}

engine::RectTransform* MenuOverlay::GetRect() const {
  return GetRectTransform();
}

engine::CanvasGroup* MenuOverlay::GetCanvasGroup() const {
  return canvasGroup.Get();
}

Tween::TweenBase* MenuOverlay::GetTween() const {
  return tween.Get();
}

bool MenuOverlay::Interactable() const {
  if (engine::CanvasGroup* group = canvasGroup.Get()) return group->Interactable();
  return GetGameObject() != nullptr && GetGameObject()->ActiveInHierarchy();
}

bool MenuOverlay::IsCurrent() const {
  MenuController* controller = GetMenuController();
  return controller != nullptr && controller->CurrentOverlay() == this;
}

MenuController* MenuOverlay::FindController() {
  MenuController* controller = GetComponentInParent<MenuController>(true);
  menuController =
      controller != nullptr ? controller->GetHandle() : engine::Handle<engine::Component>();
  return controller;
}

void MenuOverlay::OnCreated() {
  FindController();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  canvasGroup = group != nullptr ? group->HandleOf<engine::CanvasGroup>()
                                 : engine::Handle<engine::CanvasGroup>();
  Tween::TweenBase* ownTween = GetComponent<Tween::TweenBase>();
  tween = ownTween != nullptr ? ownTween->HandleOf<Tween::TweenBase>()
                              : engine::Handle<Tween::TweenBase>();
  if (ownTween != nullptr) {
    Subscriptions() +=
        ownTween->_onProgress.Connect([this](float progress) { OnTweenProgress(progress); });
  }
  widgets.clear();
  for (MenuWidget* widget : GetComponentsInChildren<MenuWidget>(false)) {
    widgets.push_back(widget->HandleOf<MenuWidget>());
  }
}

void MenuOverlay::OnStarted() {
  if (!isDefault) return;
  MenuController* controller = GetMenuController();
  // Looks again when no controller was found at creation or the one found has died.
  if (controller == nullptr) controller = FindController();
  if (controller != nullptr) controller->SetCurrentOverlay(this);
  // Marked open without a call to Open, so a later Open only replaces the data and does not replay
  // the tween.
  isOpened = true;
}

void MenuOverlay::Open(MenuOverlayOpenDataPtr openData) {
  // Stored before the early return, so opening an open overlay still replaces its data, also with
  // null.
  mOpenData = std::move(openData);
  if (isOpened) return;
  isOpened = true;
  // Must come before the tween is read: an object that starts inactive runs OnCreated during this
  // activation, and until then the tween and canvas group handles are empty.
  GetGameObject()->SetActive(true);
  if (Tween::TweenBase* t = tween.Get()) t->PlayForward(true);
  SetInteractable(true);
  SetBlockRaycasts(true);
}

// Does not ask whether the overlay is open, so a second call runs the same steps again. Input is
// cut at once, even while the backward play is still visible.
void MenuOverlay::Close(bool animate) {
  isOpened = false;
  Tween::TweenBase* t = tween.Get();
  if (t == nullptr) {
    GetGameObject()->SetActive(false);
  } else if (animate) {
    t->PlayBackward(true);
  } else {
    // Snapped to its start but left active; a play still running goes on.
    t->Progress(0.0f, PlaybackDirection::FORWARD);
  }
  SetInteractable(false);
  SetBlockRaycasts(false);
}

void MenuOverlay::OnTweenProgress(float progress) {
  Tween::TweenBase* t = tween.Get();
  if (t == nullptr || progress != 0.0f) return;
  if (t->playbackDirection == PlaybackDirection::BACKWARD) GetGameObject()->SetActive(false);
}

void MenuOverlay::BlockInput() {
  SetInteractable(false);
  SetBlockRaycasts(true);
}

void MenuOverlay::OnBack() {
  if (playSfx) playSfx(onBackSfx, 1.0f, -1);
  if (MenuController* controller = GetMenuController()) controller->GoBack(true);
}

void MenuOverlay::CloseSelf(bool goBack, bool animate) {
  MenuController* controller = GetMenuController();
  if (controller == nullptr) {
    Close(animate);
    return;
  }
  // Only the current overlay may go back, since GoBack closes the top of the stack. With [A, B]
  // and B current, goBack re-opens A; without it, B closes and the stack becomes [A], but A is not
  // opened and B stays current.
  if (IsCurrent() && goBack) {
    controller->GoBack(animate);
    return;
  }
  Close(animate);
  controller->RemoveFromStack(this);
}

// Without a canvas group this has no effect, and input then depends on the object being active.
void MenuOverlay::SetInteractable(bool interactable) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(interactable);
}

void MenuOverlay::SetBlockRaycasts(bool blockRaycasts) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(blockRaycasts);
}

}  // namespace Veltrane::TesselonEngine::Menu
