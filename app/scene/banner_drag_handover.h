#pragma once
// CrossAxisDragHandover: on a scroll view that scrolls along one axis inside one that scrolls
// along the other (the banner pager in the home feed), a drag that starts mostly across the inner
// axis is handed to the outer scroll view, so a swipe up that begins on the pager still scrolls
// the feed. Goes on the inner scroll view's object, after its ScrollRect.

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace TesselonApp {

class CrossAxisDragHandover : public engine::Component, public engine::IBeginDragHandler {
 public:
  CrossAxisDragHandover() = default;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
};

}  // namespace TesselonApp
