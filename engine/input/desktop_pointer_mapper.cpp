/*
 * Turns mouse input into touches: the left button is one touch, while the wheel and a right-button
 * drag add virtual fingers whose spacing forms a pinch. gesture_ selects the layout: a Pair puts
 * two virtual fingers around pivot_, an OnTouch0 form adds one beside the held mouse touch. One
 * gesture runs at a time, and EndGesture lifts its fingers. Update needs the same clock as Wheel,
 * because it ends a wheel gesture by idle time.
 */
#include "engine/input/desktop_pointer_mapper.h"

#include <algorithm>
#include <cmath>

namespace engine {

void DesktopPointerMapper::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  // The floor of 1 keeps Unit() above zero for the division in UpdateRightDrag.
  screenHeight_ = std::max(1, height);
}

float DesktopPointerMapper::Unit() const {
  return static_cast<float>(std::min(screenWidth_, screenHeight_));
}

void DesktopPointerMapper::LeftDown(Vector2 position) {
  if (leftDown_) return;
  // rightDown_ stays set, so a right button still held starts no new drag until it is pressed
  // again.
  if (gesture_ == Gesture::WheelPair || gesture_ == Gesture::RightPair) EndGesture();
  leftDown_ = true;
  touch0_ = position;
  touches_.Down(kMouseTouchId, position);
}

void DesktopPointerMapper::LeftUp(Vector2 position) {
  if (!leftDown_) return;
  bool frozen = gesture_ == Gesture::RightOnTouch0;
  if (gesture_ == Gesture::WheelOnTouch0 || gesture_ == Gesture::RightOnTouch0) EndGesture();
  leftDown_ = false;
  // A right drag holds the touch in place, so it lifts there and not at the cursor.
  if (!frozen) touch0_ = position;
  touches_.Up(kMouseTouchId, touch0_);
}

void DesktopPointerMapper::RightDown(Vector2 position) {
  if (rightDown_) return;
  if (gesture_ == Gesture::WheelPair || gesture_ == Gesture::WheelOnTouch0) EndGesture();
  rightDown_ = true;
  gesture_ = leftDown_ ? Gesture::RightOnTouch0 : Gesture::RightPair;
  pivot_ = leftDown_ ? touch0_ : position;
  pressY_ = position.y;
  fingersDown_ = false;
}

void DesktopPointerMapper::RightUp(Vector2 /*position*/) {
  if (!rightDown_) return;
  rightDown_ = false;
  if (gesture_ == Gesture::RightPair || gesture_ == Gesture::RightOnTouch0) EndGesture();
}

void DesktopPointerMapper::Move(Vector2 position) {
  switch (gesture_) {
    case Gesture::RightPair:
    case Gesture::RightOnTouch0:
      UpdateRightDrag(position);
      return;
    default:
      break;
  }
  if (!leftDown_) return;
  touch0_ = position;
  touches_.Move(kMouseTouchId, position);
  if (gesture_ == Gesture::WheelOnTouch0) {
    pivot_ = touch0_;
    PlaceFingers(false);
  }
}

void DesktopPointerMapper::Wheel(float notches, Vector2 position, double now) {
  // A NaN would pass through the clamp and stay in spread_.
  if (notches == 0 || !std::isfinite(notches)) return;
  if (gesture_ == Gesture::RightPair || gesture_ == Gesture::RightOnTouch0) return;
  lastWheel_ = now;
  if (gesture_ == Gesture::None) {
    gesture_ = leftDown_ ? Gesture::WheelOnTouch0 : Gesture::WheelPair;
    pivot_ = leftDown_ ? touch0_ : position;
    spread_ = kInitialSpreadFraction * Unit();
    fingersDown_ = true;
    // Puts the fingers down at the initial spread, so the notch below arrives as a Move away from
    // it.
    PlaceFingers(true);
  }
  spread_ = ClampSpread(spread_ * std::pow(kWheelStep, notches));
  PlaceFingers(false);
}

void DesktopPointerMapper::Update(double now) {
  bool wheel = gesture_ == Gesture::WheelPair || gesture_ == Gesture::WheelOnTouch0;
  if (wheel && now - lastWheel_ >= kWheelIdle) EndGesture();
}

void DesktopPointerMapper::Reset() {
  leftDown_ = false;
  rightDown_ = false;
  gesture_ = Gesture::None;
  fingersDown_ = false;
}

void DesktopPointerMapper::EndGesture() {
  if (fingersDown_) {
    touches_.Up(kVirtualFingerId, finger_);
    touches_.FrameBreak();
    if (gesture_ == Gesture::WheelPair || gesture_ == Gesture::RightPair) {
      touches_.Up(kVirtualAnchorId, anchor_);
      touches_.FrameBreak();
    }
  }
  gesture_ = Gesture::None;
  fingersDown_ = false;
}

void DesktopPointerMapper::Place(int id, Vector2 position, bool down) {
  (id == kVirtualFingerId ? finger_ : anchor_) = position;
  if (down) {
    touches_.Down(id, position);
  } else {
    touches_.Move(id, position);
  }
}

float DesktopPointerMapper::ClampSpread(float spread) const {
  return std::clamp(spread, kMinSpreadFraction * Unit(), kMaxSpreadFraction * Unit());
}

void DesktopPointerMapper::PlaceFingers(bool down) {
  // With pivot (100, 50) and spread 40, a pair sits at x 60 and 140; beside a mouse touch at 100
  // the finger goes to 180, so the spacing is 80 either way.
  Vector2 offset{spread_, 0};
  if (gesture_ == Gesture::WheelPair || gesture_ == Gesture::RightPair) {
    Place(kVirtualAnchorId, pivot_ - offset, down);
    Place(kVirtualFingerId, pivot_ + offset, down);
  } else {
    Place(kVirtualFingerId, pivot_ + offset * 2, down);
  }
}

void DesktopPointerMapper::UpdateRightDrag(Vector2 cursor) {
  float dy = cursor.y - pressY_;
  // Small movement before the fingers are down is ignored, so a plain right click adds no touches.
  if (!fingersDown_ && std::fabs(dy) < kMinSpreadFraction * Unit()) return;
  // Computed from the whole distance since the press, so returning to the press height restores
  // the starting spread.
  spread_ = ClampSpread(kInitialSpreadFraction * Unit() *
                        std::pow(kWheelStep, dy / (kRightDragStepFraction * Unit())));
  PlaceFingers(!fingersDown_);
  fingersDown_ = true;
}

}  // namespace engine
