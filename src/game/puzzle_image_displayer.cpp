/*
 * Handles touch input for a floating picture: a press over it starts a drag or a pinch, the drag
 * events that follow move or scale it, and a release ends the gesture. isPinching and isDragging
 * carry the gesture between those calls, and starting a pinch ends a running drag. Each gesture
 * stores its reference values at the press, and the steps work against them. Every step that moves
 * the picture finishes with ClampToParent. The home position and scale are kept apart from the
 * gesture state, so the picture can be put back after any number of gestures.
 */
#include "game/puzzle_image_displayer.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/screen.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

bool IsLive(const engine::Touch& touch) {
  return touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled;
}

// The platform's touches that are still down this frame, in list order.
std::vector<engine::Vector2> LiveTouchPositions() {
  std::vector<engine::Vector2> out;
  for (const engine::Touch& t : engine::Input::Touches()) {
    if (IsLive(t)) out.push_back(t.position);
  }
  return out;
}

}  // namespace

// Takes the placement found at creation as the home. The parent is kept because drags are computed
// in its local space; without a parent StartDrag never begins one.
void PuzzleImageDisplayer::OnCreated() {
  rectTransform = GetRectTransform();
  if (rectTransform != nullptr) {
    if (engine::RectTransform* parent = rectTransform->ParentRectTransform())
      parentRectTransform = parent->HandleOf<engine::RectTransform>();
    engine::Vector2 anchored = rectTransform->AnchoredPosition();
    defPosition = {anchored.x, anchored.y, 0.0f};
    defScale = rectTransform->LocalScale();
  }
  created_ = true;
}

void PuzzleImageDisplayer::Show() {
  if (GetGameObject() != nullptr) GetGameObject()->SetActive(true);
}

void PuzzleImageDisplayer::Hide() {
  if (GetGameObject() != nullptr) GetGameObject()->SetActive(false);
}

void PuzzleImageDisplayer::OnButtonCloseClicked() {
  Hide();
}

void PuzzleImageDisplayer::ResetPosition() {
  // Before creation the home has not been read yet, so a reset would send the picture to zero.
  if (!created_ || rectTransform == nullptr) return;
  rectTransform->SetAnchoredPosition({defPosition.x, defPosition.y});
  rectTransform->SetLocalScale(defScale);
}

void PuzzleImageDisplayer::SetHomePosition(engine::Vector2 anchored) {
  defPosition = {anchored.x, anchored.y, 0.0f};
  // Dropping a gesture in progress matters here: its stored offset or centre belongs to the old
  // place, and the next drag event would pull the picture away from the new home.
  isDragging = false;
  isPinching = false;
  if (engine::RectTransform* rect = GetRectTransform()) {
    rect->SetAnchoredPosition(anchored);
    rect->SetLocalScale(defScale);
  }
}

int PuzzleImageDisplayer::GetTouchCount() const {
  if (rectTransform == nullptr || GetGameObject() == nullptr ||
      !GetGameObject()->ActiveInHierarchy())
    return 0;
  int count = 0;
  for (engine::Vector2 p : LiveTouchPositions()) {
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform, p)) ++count;
  }
  return count;
}

// Expects the new finger to be among the live touches already. Three or more touches on the
// picture start nothing, and a single one is ignored while a pinch is still running.
void PuzzleImageDisplayer::OnPointerDown(engine::PointerEventData& eventData) {
  int count = GetTouchCount();
  if (count == 2) {
    StartPinch();
  } else if (count == 1 && !isPinching) {
    StartDrag(eventData);
  }
}

void PuzzleImageDisplayer::StartPinch() {
  std::vector<engine::Vector2> touches = LiveTouchPositions();
  if (touches.size() < 2) return;
  initialTouchPositions = {touches[0], touches[1]};
  initialDistance = engine::Vector2::Distance(touches[0], touches[1]);
  initialCenterPosition = (touches[0] + touches[1]) * 0.5f;
  initialScale = rectTransform->LocalScale();
  isDragging = false;
  isPinching = true;
}

void PuzzleImageDisplayer::StartDrag(const engine::PointerEventData& eventData) {
  engine::RectTransform* parent = parentRectTransform.Get();
  if (parent == nullptr) return;
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position,
                                                                   local);
  // The offset keeps the grabbed point under the finger instead of making the pivot jump to it.
  // With the picture at (100, 50) and the finger at (80, 40) it is (20, 10), so a finger moved to
  // (90, 40) puts the picture at (110, 50).
  dragOffset = rectTransform->AnchoredPosition() - local;
  isDragging = true;
}

void PuzzleImageDisplayer::OnDrag(engine::PointerEventData& eventData) {
  if (isPinching) {
    PinchStep();
  } else if (isDragging) {
    DragStep(eventData);
  }
}

void PuzzleImageDisplayer::PinchStep() {
  // With a finger lifted or slid off the picture the step is skipped, but the pinch itself lasts
  // until OnPointerUp.
  if (GetTouchCount() < 2) return;
  std::vector<engine::Vector2> touches = LiveTouchPositions();
  if (touches.size() < 2) return;
  float d = engine::Vector2::Distance(touches[0], touches[1]);
  engine::Vector2 center = (touches[0] + touches[1]) * 0.5f;
  if (initialDistance <= kMinPinchDistance) {
    // The pinch began with the fingers together: no spread to compare with. Skip the step, and
    // once they part take this step as the reference instead.
    if (d > kMinPinchDistance) {
      initialTouchPositions = {touches[0], touches[1]};
      initialDistance = d;
      initialScale = rectTransform->LocalScale();
      initialCenterPosition = center;
    }
    return;
  }
  float speed = engine::mathf::Clamp01(scaleSpeed);
  // The scale is measured from the start of the pinch, not from the last step, so it does not
  // drift. Fingers going from 200 to 300 pixels apart at speed 0.7 give 1 + 0.5 * 0.7 = 1.35; at
  // 400 pixels the factor is 1.7, which a start scale of 1 and a maxScale of 1.5 cut to 1.5.
  float f = 1.0f + (d / initialDistance - 1.0f) * speed;
  rectTransform->SetLocalScale({engine::mathf::Clamp(initialScale.x * f, minScale, maxScale),
                                engine::mathf::Clamp(initialScale.y * f, minScale, maxScale),
                                1.0f});
  rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() +
                                     (center - initialCenterPosition));
  // Unlike the scale, the movement is added step by step, so the centre must advance each time or
  // the same shift would be applied again.
  initialCenterPosition = center;
  ClampToParent();
}

void PuzzleImageDisplayer::DragStep(const engine::PointerEventData& eventData) {
  engine::RectTransform* parent = parentRectTransform.Get();
  if (parent == nullptr) return;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position,
                                                                        local))
    return;
  rectTransform->SetAnchoredPosition(local + dragOffset);
  ClampToParent();
}

// After a pinch the finger left behind does not drag, since StartPinch cleared isDragging; a new
// press is needed.
void PuzzleImageDisplayer::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (isPinching && GetTouchCount() < 2) {
    isPinching = false;
  } else if (isDragging) {
    isDragging = false;
  }
}

void PuzzleImageDisplayer::ClampToParent() {
  if (rectTransform == nullptr) return;
  engine::Vector3 world = rectTransform->Position();
  engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(nullptr, world);
  engine::Canvas* c = canvas.Get();
  float scaleFactor = c != nullptr ? c->ScaleFactor() : 1.0f;
  // The rect's height is in canvas units while the clamp works in pixels: a height of 200 at a
  // scale factor of 2 gives a lower limit of 200 pixels.
  float halfHeight = rectTransform->GetRect().height * 0.5f * scaleFactor;
  screen.x = engine::mathf::Clamp(screen.x, 0.0f, static_cast<float>(engine::Screen::Width()));
  screen.y =
      engine::mathf::Clamp(screen.y, halfHeight, static_cast<float>(engine::Screen::Height()));
  // Canvases draw in screen space: the world point at depth 0 is the screen point.
  rectTransform->SetPosition({screen.x, screen.y, 0.0f});
}

}  // namespace Veltrane::TesselonEngine::Gameplay
