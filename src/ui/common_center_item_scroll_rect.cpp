/*
 * Waits out the fling after a drag, then tweens the scroll position to a stop. OnEndDrag starts
 * Snap, which picks the stop with StopIndex and hands it to SetCenterItem. The handle taken in
 * OnCreated links these steps; without a ScrollRect there, no snap takes place.
 */
#include "ui/common_center_item_scroll_rect.h"

#include <cmath>

#include "engine/tween/tween.h"
#include "engine/ui/horizontal_layout_group.h"

namespace Veltrane::TesselonEngine::Menu {

void CenterItemScrollRect::OnCreated() {
  engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
  if (scroll == nullptr) return;
  scrollRect = scroll->HandleOf<engine::ScrollRect>();
  engine::RectTransform* c = scroll->Content();
  if (c == nullptr) return;
  content = c->HandleOf<engine::RectTransform>();
  auto* group = c->GetComponent<engine::HorizontalLayoutGroup>();
  if (useLayoutGroupSettings && group != nullptr) {
    leftPadding = static_cast<float>(group->Padding().left);
    rightPadding = static_cast<float>(group->Padding().right);
    spacing = group->Spacing();
  } else {
    leftPadding = manualLeftPadding;
    rightPadding = manualRightPadding;
    spacing = manualSpacing;
  }
  if (c->ChildCount() > 0) {
    if (auto* first = dynamic_cast<engine::RectTransform*>(c->GetChild(0))) {
      itemWidth = first->GetRect().width;
    }
  }
}

void CenterItemScrollRect::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  isDragging = true;
  // Cancels a Snap still waiting from the previous release, so it cannot pick a stop while the
  // finger is dragging again.
  StopAllRoutines();
}

void CenterItemScrollRect::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  isDragging = false;
  StartRoutine(Snap());
}

// Six stops make five intervals, hence the factor 5: 0.55 gives 2.75 and stop 3, while 0.5 gives
// 2.5 and stop 2.
int CenterItemScrollRect::StopIndex(float normalizedPosition) {
  // nearbyint under the default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(normalizedPosition * 5.0f));
}

engine::Routine CenterItemScrollRect::Snap() {
  co_await engine::NextFrame();
  engine::Handle<engine::ScrollRect> scroll = scrollRect;
  const float threshold = velocityThreshold;
  // The predicate holds its own copies of handle and threshold. It also ends the wait when the
  // scroll rect is gone, which is why the handle is checked again afterwards.
  co_await engine::WaitWhile(
      [scroll, threshold] { return scroll && std::fabs(scroll->Velocity().x) > threshold; });
  if (engine::ScrollRect* s = scroll.Get())
    SetCenterItem(StopIndex(s->HorizontalNormalizedPosition()));
}

void CenterItemScrollRect::SetCenterItem(int index) {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (scroll == nullptr) return;
  // Ends the tween of an earlier call first, so that two do not drive the position together.
  engine::tween::Kill(this);
  engine::Handle<engine::ScrollRect> h = scrollRect;
  engine::tween::To<float>(
      [h] { return h ? h->HorizontalNormalizedPosition() : 0.0f; },
      [h](float v) {
        if (h) h->SetHorizontalNormalizedPosition(v);
      },
      static_cast<float>(index) * 0.2f, 0.3f,
      engine::tween::TweenTarget(this, [self = GetHandle()] { return self.IsAlive(); }))
      .SetEase(engine::tween::Ease::OutQuad);
}

}  // namespace Veltrane::TesselonEngine::Menu
