/*
 * Pans a rect with one finger and zooms it with two. A pointer going down chooses the gesture,
 * drag events advance it by one step, and a pointer going up ends it. Starting a pinch cancels a
 * running drag, and no drag starts while a pinch is on, so one gesture at a time moves the rect.
 * ResetPuzzleSize records the resting size, position and scale range that zooming and clamping
 * work from, so it has to run before the first gesture step.
 */
#include "puzzle/input/puzzle_panel_interaction.h"

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "puzzle/input/board_input_hooks.h"

namespace Veltrane::TesselonEngine::Gameplay {

void PuzzlePanelInteraction::OnCreated() {
  // Handles are kept instead of raw pointers, so each later use calls Get() and tests for null.
  if (auto* rt = GetRectTransform()) {
    rectTransform = rt->HandleOf<engine::RectTransform>();
    if (engine::RectTransform* parent = rt->ParentRectTransform())
      parentRectTransform = parent->HandleOf<engine::RectTransform>();
  }
}

void PuzzlePanelInteraction::SetState(bool state) {
  // While the component is disabled the call is dropped and State keeps its former value. State
  // gates the pan and pinch steps, not their start, so a gesture begun while it is false moves
  // nothing until it turns true.
  if (!IsEnabled()) return;
  State = state;
}

void PuzzlePanelInteraction::ResetPuzzleSize() {
  engine::RectTransform* rt = rectTransform.Get();
  if (rt == nullptr) return;
  const engine::Rect rect = rt->GetRect();
  const engine::Vector3 scale = rt->LocalScale();
  originalSize = {rect.width * scale.x, rect.height * scale.y};
  originalPosition = rt->AnchoredPosition();
  // The current scale becomes the lower zoom limit and three times it the upper one. Called while
  // the rect is zoomed to 2, this would make the range 2 to 6, so the rect should be at its
  // resting scale and position here.
  minSize = {scale.x, scale.y};
  maxSize = {3.0f * scale.x, 3.0f * scale.y};
}

bool PuzzlePanelInteraction::CheckTouchIsSelf(engine::Vector2 screenPoint) const {
  engine::RectTransform* rt = rectTransform.Get();
  if (rt == nullptr || !engine::RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint))
    return false;
  // A touch over the image viewer does not count, even inside this rect, but only while the viewer
  // is active in the hierarchy.
  engine::RectTransform* viewer = imageDisplayerRectTrans.Get();
  if (viewer != nullptr && viewer->GetGameObject()->ActiveInHierarchy() &&
      engine::RectTransformUtility::RectangleContainsScreenPoint(viewer, screenPoint)) {
    return false;
  }
  return true;
}

// Counts touches of every phase, ended ones included; GetLiveTouchCount leaves those out.
int PuzzlePanelInteraction::GetTouchCount() const {
  int count = 0;
  for (const engine::Touch& t : engine::Input::Touches()) {
    if (CheckTouchIsSelf(t.position)) ++count;
  }
  return count;
}

int PuzzlePanelInteraction::GetLiveTouchCount() const {
  int count = 0;
  for (const engine::Touch& t : engine::Input::Touches()) {
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
    if (CheckTouchIsSelf(t.position)) ++count;
  }
  return count;
}

bool PuzzlePanelInteraction::TrayMovesPiece() const {
  // The cast gives null both for no panel and for one that does not implement the interface, and
  // either reads as no piece moving.
  const auto* tray = dynamic_cast<const IPuzzlePiecesPanel*>(puzzlePiecesPanel.Get());
  return tray != nullptr && tray->HasMoveingPiece();
}

void PuzzlePanelInteraction::OnPointerDown(engine::PointerEventData& eventData) {
  const int count = GetTouchCount();
  // Exactly two touches start a pinch. A third finger matches neither branch and leaves the
  // current gesture as it is.
  if (count == 2) {
    StartPinch();
  } else if (count == 1 && !isPinching) {
    StartDrag(eventData);
  }
}

void PuzzlePanelInteraction::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void PuzzlePanelInteraction::OnDrag(engine::PointerEventData& eventData) {
  if (isPinching) {
    PinchStep();
  } else if (isDragging) {
    PanStep(eventData);
  }
}

void PuzzlePanelInteraction::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  // The lifted finger is still listed (as ended) in this frame, so only live touches count here.
  if (isPinching && GetLiveTouchCount() < 2) {
    isPinching = false;
  } else if (isDragging) {
    // Once a pinch has ended, the finger still down does not pan, because StartPinch cleared
    // isDragging; panning needs a new pointer down.
    isDragging = false;
  }
}

void PuzzlePanelInteraction::StartPinch() {
  // Runs ahead of the checks below, so the guide is told even if the pinch then cannot start.
  BoardInputGuideHooks::StopAndFinishFirstPlay();
  engine::RectTransform* rt = rectTransform.Get();
  if (rt == nullptr || engine::Input::TouchCount() < 2) return;
  initialTouchPositions[0] = engine::Input::GetTouch(0).position;
  initialTouchPositions[1] = engine::Input::GetTouch(1).position;
  initialDistance = engine::Vector2::Distance(initialTouchPositions[0], initialTouchPositions[1]);
  initialCenterPosition = (initialTouchPositions[0] + initialTouchPositions[1]) * 0.5f;
  initialScale = rt->LocalScale();
  lastPinchDistance = initialDistance;
  lastPinchScale = initialScale;
  isDragging = false;
  isPinching = true;
}

void PuzzlePanelInteraction::StartDrag(const engine::PointerEventData& eventData) {
  engine::RectTransform* rt = rectTransform.Get();
  engine::RectTransform* parent = parentRectTransform.Get();
  if (rt == nullptr || parent == nullptr) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position,
                                                                        local)) {
    return;
  }
  // Keeps the grabbed spot under the finger instead of jumping the rect to it: with the rect at x
  // = 50 and the finger at 30 the offset is 20, so a finger at 45 puts the rect at 65.
  dragOffset = rt->AnchoredPosition() - local;
  isDragging = true;
}

void PuzzlePanelInteraction::PanStep(const engine::PointerEventData& eventData) {
  if (!State) return;
  engine::RectTransform* rt = rectTransform.Get();
  engine::RectTransform* parent = parentRectTransform.Get();
  if (rt == nullptr || parent == nullptr) return;
  engine::Vector2 local;
  if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position,
                                                                       local)) {
    rt->SetAnchoredPosition(local + dragOffset);
    ClampPosition();
  }
}

void PuzzlePanelInteraction::PinchStep() {
  // A skipped step leaves the pinch on and its last distance unchanged, so the next step that runs
  // covers the whole change since then.
  if (GetTouchCount() < 2 || !State || TrayMovesPiece()) return;
  engine::RectTransform* rt = rectTransform.Get();
  if (rt == nullptr || engine::Input::TouchCount() < 2) return;
  const engine::Vector2 p0 = engine::Input::GetTouch(0).position;
  const engine::Vector2 p1 = engine::Input::GetTouch(1).position;
  const float d = engine::Vector2::Distance(p0, p1);
  // Touches that meet give no ratio: skip the step. A pinch that started with them together
  // measures from the first step that has them apart.
  if (d < kMinPinchDistance || lastPinchScale.x == 0.0f) return;
  if (lastPinchDistance < kMinPinchDistance) {
    lastPinchDistance = d;
    lastPinchScale = rt->LocalScale();
    return;
  }
  // Each step scales relative to the previous one: fingers going from 200 to 250 apart give f =
  // 1.25, so a scale of 2 becomes 2.5, while 2.8 would become 3.5 and is held at a maximum of 3.
  const float f = d / lastPinchDistance;
  const engine::Vector3 scale{engine::mathf::Clamp(f * lastPinchScale.x, minSize.x, maxSize.x),
                              engine::mathf::Clamp(f * lastPinchScale.y, minSize.y, maxSize.y),
                              f * lastPinchScale.z};
  rt->SetLocalScale(scale);

  // The pivot: the touches' midpoint in the parent's rect space, where the anchored position of a
  // centre-anchored container lives too.
  const engine::Vector2 mid = (p0 + p1) * 0.5f;
  engine::Vector2 c = mid;
  if (engine::RectTransform* parent = parentRectTransform.Get()) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, mid, c);
  }
  // Taken from the clamped scale, not from f, so at a zoom limit the ratio is 1 and the rect stops
  // sliding. The position moves away from the midpoint by the same factor as the scale: with c =
  // 100, position 40 and ratio 1.5 it becomes 100 - 60 * 1.5 = 10.
  const float ratio = scale.x / lastPinchScale.x;
  rt->SetAnchoredPosition(c + (rt->AnchoredPosition() - c) * ratio);
  ClampPosition();
  lastPinchDistance = d;
  // Read back after clamping, so overshoot past a limit is not stored and reversing the fingers
  // takes effect at once.
  lastPinchScale = rt->LocalScale();
}

void PuzzlePanelInteraction::ClampPosition() {
  engine::RectTransform* rt = rectTransform.Get();
  if (rt == nullptr) return;
  const engine::Rect rect = rt->GetRect();
  const engine::Vector3 scale = rt->LocalScale();
  // Half of what the zoomed rect has gained over its resting size is the travel allowed each way.
  // A width of 800 at scale 1.5, resting at 800, gives (1200 - 800) / 2 = 200. At the resting
  // scale the travel is 0, which returns the rect to originalPosition.
  const float a = (scale.x * rect.width - originalSize.x) / 2.0f;
  const float b = (scale.y * rect.height - originalSize.y) / 2.0f;
  engine::Vector2 pos = rt->AnchoredPosition();
  // mathf::Clamp tests the lower bound first.
  pos.x = engine::mathf::Clamp(pos.x, originalPosition.x - a, originalPosition.x + a);
  pos.y = engine::mathf::Clamp(pos.y, originalPosition.y - b, originalPosition.y + b);
  rt->SetAnchoredPosition(pos);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
