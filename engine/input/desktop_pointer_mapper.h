#pragma once
// Maps the desktop mouse onto touches, so the game's touch code runs unchanged on a desktop.
//
// Rules (positions are screen pixels, origin bottom-left):
// - Left button: touch 0 follows the cursor while held.
// - Wheel: a short pinch. The first notch puts down virtual finger 1 and, unless the left button
//   is held, a virtual anchor (touch 2), both in the same frame. Without the left button they sit
//   at centre ± o, the centre being the cursor at the first notch and o = (r, 0); with it held,
//   touch 0 is the anchor and finger 1 sits at touch 0 + 2·o, following touch 0. The spread r
//   starts at a tenth of the smaller screen side and is multiplied by kWheelStep per notch away
//   from the user (fingers spread: zoom in) and divided per notch towards the user, kept within
//   [kMinSpreadFraction, kMaxSpreadFraction] of the smaller side. The pinch ends kWheelIdle
//   seconds after the last notch.
// - Right-button drag: a pinch about the press point that the cursor's vertical travel opens and
//   closes, so one drag can zoom either way. The fingers go down once the cursor is
//   kMinSpreadFraction of the smaller side above or below the press point (a right click alone
//   is no touch), placed as for the wheel, the press point (or, with the left button held, touch 0,
//   which stays where it is while the right button is held and jumps back to the cursor on the
//   next move after) as the centre or anchor. The spread is the starting one times kWheelStep per
//   kRightDragStepFraction of the smaller side the cursor is above the press point (up: spread,
//   zoom in; down: close, zoom out), within the wheel's limits.
// - A pinch ends finger 1 one frame before its anchor, so a consumer that counts the remaining
//   touches on each release sees the count fall 2 → 1 → 0; whatever comes after a pinch waits
//   for the frame after its last touch ended, so it never shares a frame with it. Pressing the left
//   button ends a wheel or right-drag pinch first; pressing the right button ends a wheel pinch;
//   the wheel is ignored during a right-drag; releasing the left button during a pinch anchored on
//   touch 0 ends the pinch first.
// - Reset (cancel, focus loss) forgets every button and pinch; the caller cancels the touches.

#include "engine/core/math.h"
#include "engine/input/touch_tracker.h"

namespace engine {

class DesktopPointerMapper {
 public:
  static constexpr int kMouseTouchId = 0;
  static constexpr int kVirtualFingerId = 1;
  static constexpr int kVirtualAnchorId = 2;
  static constexpr float kWheelStep = 1.2f;
  static constexpr double kWheelIdle = 0.15;
  static constexpr float kInitialSpreadFraction = 0.1f;
  static constexpr float kMinSpreadFraction = 0.02f;
  static constexpr float kMaxSpreadFraction = 0.45f;
  static constexpr float kRightDragStepFraction = 0.05f;

  explicit DesktopPointerMapper(TouchTracker& touches) : touches_(touches) {}

  void SetScreenSize(int width, int height);

  void LeftDown(Vector2 position);
  void LeftUp(Vector2 position);
  void RightDown(Vector2 position);
  void RightUp(Vector2 position);
  void Move(Vector2 position);
  // notches > 0: away from the user (spread, zoom in); fractions come from precise wheels.
  void Wheel(float notches, Vector2 position, double now);
  // Ends an idle wheel pinch; called at the start of every frame.
  void Update(double now);
  void Reset();

  bool LeftHeld() const { return leftDown_; }

 private:
  enum class Gesture { None, WheelPair, WheelOnTouch0, RightPair, RightOnTouch0 };

  float Unit() const;
  void EndGesture();
  void Place(int id, Vector2 position, bool down);
  void PlaceFingers(bool down);
  float ClampSpread(float spread) const;
  void UpdateRightDrag(Vector2 cursor);

  TouchTracker& touches_;
  int screenWidth_ = 540;
  int screenHeight_ = 960;

  bool leftDown_ = false;
  bool rightDown_ = false;
  Vector2 touch0_;
  Vector2 finger_;  // last positions of the virtual touches
  Vector2 anchor_;

  Gesture gesture_ = Gesture::None;
  bool fingersDown_ = false;
  Vector2 pivot_;
  float pressY_ = 0;  // where the right button went down
  float spread_ = 0;
  double lastWheel_ = 0;
};

}  // namespace engine
