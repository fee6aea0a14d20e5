#pragma once
// PuzzlePanelInteraction: pan and pinch zoom of the board's zoom container (the rect that holds
// the board). One finger pans it, two fingers pinch it between its fitted scale and three times
// that scale, and it is always kept covering the footprint it had at its fitted scale.
//
// Only touches inside the container (and outside the picture viewer while that is shown) count.
// A press with two counted touches starts a pinch, one starts a pan; releasing a finger of a pinch
// ends it (a pan resumes only with a new press). Pan and pinch steps move nothing while State is
// off; pinch steps also wait while the pieces tray moves a piece. A pinch whose touches meet
// (distance near 0) makes no step, so the scale never comes from a division by 0.
//
// Its pointers drag without the event system's drag threshold: a pinch whose fingers each move
// only a few pixels (one wheel notch towards the user on the desktop) must still zoom.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle_events.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePanelInteraction : public engine::Component,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IDragHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
 public:
  // Touches closer than this (screen pixels) give no usable pinch ratio.
  static constexpr float kMinPinchDistance = 1.0f;

  bool State = false;
  PuzzleEvent<engine::Vector2> OnZoomStarted;  // declared for hosts; nothing raises them
  PuzzleEvent<float> OnZoom;
  PuzzleEvent<> OnZoomStopped;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::RectTransform> parentRectTransform;
  engine::Handle<engine::RectTransform> imageDisplayerRectTrans;  // set by the host
  std::array<engine::Vector2, 2> initialTouchPositions{};
  engine::Vector3 initialScale;
  engine::Vector2 initialCenterPosition;
  float initialDistance = 0.0f;
  engine::Vector2 dragOffset;
  bool isDragging = false;
  bool isPinching = false;
  engine::Vector2 originalSize;
  engine::Vector2 originalPosition;
  engine::Vector2 minSize;
  engine::Vector2 maxSize;
  // The pieces tray (an IPuzzlePiecesPanel), asked whether it is moving a piece.
  engine::Handle<engine::Component> puzzlePiecesPanel;
  float lastPinchDistance = 0.0f;
  engine::Vector3 lastPinchScale;

  PuzzlePanelInteraction() = default;

  // Only while the component is enabled; a disabled one ignores it.
  void SetState(bool state);
  // Records the fitted geometry: size, position and the scale limits.
  void ResetPuzzleSize();
  void StartZooming() {}

  // Current touches that lie on the container and not on the shown picture viewer.
  int GetTouchCount() const;
  bool CheckTouchIsSelf(engine::Vector2 screenPoint) const;
  void ClampPosition();

  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void OnCreated() override;

 private:
  void StartPinch();
  void StartDrag(const engine::PointerEventData& eventData);
  void PanStep(const engine::PointerEventData& eventData);
  void PinchStep();
  // Counted touches still down (an ended touch is listed in the frame it ends).
  int GetLiveTouchCount() const;
  bool TrayMovesPiece() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
