#pragma once
// PuzzleImageDisplayer: the small floating window that shows the puzzle's picture. One finger on
// it drags it, two fingers on it pinch its scale between minScale and maxScale. Its pivot may
// reach the left, right and top screen edges but stays half its height above the bottom edge.
//
// Touches are read from the platform's current touches; only live ones (not ended or cancelled
// this frame) count, so releasing one finger of a pinch ends the pinch in that same frame.

#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleImageDisplayer : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
 public:
  // Below this touch distance (screen pixels) a pinch has no reference spread to divide by.
  static constexpr float kMinPinchDistance = 1e-3f;

  PuzzleImageDisplayer() = default;

  // Editor values.
  engine::Handle<engine::Canvas> canvas;  // its scale factor turns the height into pixels
  float minScale = 1.0f;
  float maxScale = 1.5f;
  float scaleSpeed = 0.7f;  // used clamped to 0..1

  // State.
  engine::RectTransform* rectTransform = nullptr;
  engine::Handle<engine::RectTransform> parentRectTransform;
  engine::Vector2 initialCenterPosition;
  std::array<engine::Vector2, 2> initialTouchPositions{};
  engine::Vector3 initialScale = engine::Vector3::One();
  float initialDistance = 0.0f;
  engine::Vector3 defScale = engine::Vector3::One();
  engine::Vector3 defPosition;
  engine::Vector2 dragOffset;
  bool isDragging = false;
  bool isPinching = false;

  void Show();
  void Hide();
  // Back to its home: the position it had at creation or was last given, at its first scale.
  void ResetPosition();
  // A new home (anchored position) for the screen's current layout; it goes there at once.
  void SetHomePosition(engine::Vector2 anchored);
  void OnButtonCloseClicked();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Live touches over the viewer; none while it is hidden.
  int GetTouchCount() const;
  void ClampToParent();

 protected:
  void OnCreated() override;

 private:
  void StartPinch();
  void StartDrag(const engine::PointerEventData& eventData);
  void PinchStep();
  void DragStep(const engine::PointerEventData& eventData);

  bool created_ = false;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
