#pragma once
// CenterItemScrollRect: beside a horizontal ScrollRect, snaps the released content to the nearest
// of six stops (normalised 0, 0.2, ..., 1) once its fling has slowed below velocityThreshold.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace Veltrane::TesselonEngine::Menu {

class CenterItemScrollRect : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
 public:
  // Editor values. The measurements and the two rates below do not change the snapping.
  float velocityThreshold = 100.0f;
  float decelerationRate = 0.95f;
  float snapDuration = 0.3f;
  bool useLayoutGroupSettings = true;
  float manualLeftPadding = 0.0f;
  float manualRightPadding = 0.0f;
  float manualSpacing = 0.0f;

  // The stop of `index` is index x 0.2, reached in 0.3 s, out-quad.
  void SetCenterItem(int index);
  // Nearest stop of a normalised position; halves go to the even stop.
  static int StopIndex(float normalizedPosition);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  bool IsDragging() const { return isDragging; }
  float ItemWidth() const { return itemWidth; }
  float Spacing() const { return spacing; }

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;

 private:
  engine::Routine Snap();

  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::RectTransform> content;
  bool isDragging = false;
  float itemWidth = 0.0f;
  float spacing = 0.0f;
  float leftPadding = 0.0f;
  float rightPadding = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Menu
