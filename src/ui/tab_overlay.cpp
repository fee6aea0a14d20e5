/*
 * Switches between the tab pages of one controller with a horizontal slide. Start lists the pages
 * in the controller's order and finds this page's own index, which OpenTabIndex compares with the
 * requested one to choose a direction. SlideTo then places both slides, closes this page and opens
 * the target, while Open and Close report state changes to listeners such as the tab buttons.
 */
#include "ui/tab_overlay.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

void TabOverlay::OnCreated() {
  MenuOverlay::OnCreated();
  Tween::PositionTween* own = GetComponent<Tween::PositionTween>();
  positionTween = own != nullptr ? own->HandleOf<Tween::PositionTween>()
                                 : engine::Handle<Tween::PositionTween>();
}

void TabOverlay::OnStarted() {
  MenuOverlay::OnStarted();
  // The default page reports itself as shown here, without Open, so listeners already connected
  // get a first state.
  if (isDefault) OnStateChanged.Invoke(true);
  tabs.clear();
  tabIndex = -1;
  MenuController* controller = GetMenuController();
  if (controller == nullptr) return;
  for (TabOverlay* page : controller->GetOverlays<TabOverlay>()) {
    if (page == this) tabIndex = static_cast<int>(tabs.size());
    tabs.push_back(page->HandleOf<TabOverlay>());
  }
}

void TabOverlay::Open(MenuOverlayOpenDataPtr openData) {
  // Tested before the base call, so opening a page that is already open sends no second event.
  if (!IsOpened()) OnStateChanged.Invoke(true);
  MenuOverlay::Open(std::move(openData));
}

void TabOverlay::Close(bool animate) {
  if (IsOpened()) OnStateChanged.Invoke(false);
  MenuOverlay::Close(animate);
}

void TabOverlay::OpenTabIndex(int targetTabIndex) {
  if (!IsCurrent()) return;
  if (tabs.empty()) {
    engine::Log::Error("No tabs found to open.");
    return;
  }
  if (GetMenuController() == nullptr) {
    engine::Log::Error("MenuController is null, cannot open tab.");
    return;
  }
  if (targetTabIndex < 0 || targetTabIndex >= static_cast<int>(tabs.size())) {
    engine::Log::Error(engine::Format("Tab index {0} is out of range.", targetTabIndex));
    return;
  }
  // From index 1, a request for 2 goes right, 0 goes left, and 1 does nothing.
  if (targetTabIndex > tabIndex) {
    OpenRight(targetTabIndex);
  } else if (targetTabIndex < tabIndex) {
    OpenLeft(targetTabIndex);
  }
}

void TabOverlay::OpenRight(int index) {
  SlideTo(index, true);
}

void TabOverlay::OpenLeft(int index) {
  SlideTo(index, false);
}

void TabOverlay::SlideTo(int index, bool leaveLeft) {
  TabOverlay* target =
      index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[index].Get() : nullptr;
  MenuController* controller = GetMenuController();
  // A page destroyed since the list was taken cannot be opened; stay on this one.
  if (target == nullptr || target->IsDestroyed() || controller == nullptr) {
    engine::Log::Error(engine::Format("Tab index {0} is out of range.", index));
    return;
  }
  // Both slides must be placed before the close and the open below play them. Going right, this
  // page gets the left side and the target the right, so they move the same way.
  AdjustPositionFrom(leaveLeft);
  target->AdjustPositionFrom(!leaveLeft);
  // As the current page this goes back: it plays its slide backward and leaves the stack.
  CloseSelf(true, true);
  controller->OpenOverlay(target);
}

void TabOverlay::AdjustPositionFrom(bool left) {
  Tween::PositionTween* slide = positionTween.Get();
  if (slide == nullptr) {
    // A page that has never been shown has not been created yet; its slide is already there.
    slide = GetComponent<Tween::PositionTween>();
    if (slide == nullptr) return;
    positionTween = slide->HandleOf<Tween::PositionTween>();
  }
  engine::RectTransform* rect = GetRect();
  const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
  // The page rests at zero and `from` lies one page width aside: with a width of 1080, left gives
  // -1080. A backward play ends at `from`, so the same value serves entering and leaving. Without
  // a rect the width is 0 and the page does not move.
  slide->from = engine::Vector3(left ? -width : width, 0.0f, 0.0f);
  slide->to = engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace Veltrane::TesselonEngine::Menu
