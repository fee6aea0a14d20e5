#pragma once
// TabOverlay: a tab page of a canvas. Pages replace each other with a horizontal slide: moving to a
// page further right lets this page leave to the left while the target enters from the right, and
// the mirror for a page further left. Each page slides by its own width, through its PositionTween,
// which must also be its overlay tween.
//
// OnStateChanged(true) is raised when the page opens (and by a default page when it starts),
// false when it closes; the tab buttons follow the pages through it. Back does nothing on a page.

#include <vector>

#include "engine/core/handle.h"
#include "ui/menu_overlay.h"
#include "ui/tween_event.h"
#include "ui/tween_position.h"

namespace Veltrane::TesselonEngine::Menu {

class TabOverlay : public MenuOverlay {
 public:
  // Its index in `tabs`.
  int tabIndex = 0;
  // Every tab page of its controller, in the controller's overlay order, taken when started.
  std::vector<engine::Handle<TabOverlay>> tabs;
  // The page's own slide; may be absent.
  engine::Handle<Tween::PositionTween> positionTween;

  Tween::TweenEvent<bool> OnStateChanged;

  void Open(MenuOverlayOpenDataPtr openData) override;
  void Close(bool animate) override;
  void OnBack() override {}

  // Called on the current page by the tab toggles and buttons.
  void OpenTabIndex(int targetTabIndex);
  void OpenRight(int index);
  void OpenLeft(int index);
  // The slide starts one own width to the left (or right) and ends at the origin.
  void AdjustPositionFrom(bool left);

 protected:
  TabOverlay() = default;

  void OnCreated() override;
  void OnStarted() override;

 private:
  // Slides this page out towards `leaveLeft` and the target page in from the other side.
  void SlideTo(int index, bool leaveLeft);
};

}  // namespace Veltrane::TesselonEngine::Menu
