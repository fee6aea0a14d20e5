/*
 * Turns scripted actions into calls on the InputSystem's event entry points and drives its clock
 * by hand. Actions only queue input; Step makes it visible.
 */
#include "engine/input/input_injector.h"

namespace engine {

InputInjector::InputInjector(InputSystem& system) : system_(system) {
  // The lambda shares ownership of the time value instead of capturing this, so the system can
  // still call its clock after the injector is gone.
  system_.SetClock([now = now_] { return *now; });
}

void InputInjector::Press(int id, Vector2 position) {
  positions_[id] = position;
  if (id == DesktopPointerMapper::kMouseTouchId) {
    cursor_ = position;
    system_.MouseButtonDown(0, position);
  } else {
    system_.TouchDown(id, position);
  }
}

void InputInjector::Move(int id, Vector2 position) {
  positions_[id] = position;
  if (id == DesktopPointerMapper::kMouseTouchId) {
    cursor_ = position;
    system_.MouseMove(position);
  } else {
    system_.TouchMove(id, position);
  }
}

void InputInjector::Release(int id) {
  Vector2 at = positions_[id];
  if (id == DesktopPointerMapper::kMouseTouchId) {
    // cursor_ may be newer than positions_ for id 0, because Wheel, RightPress and RightMove
    // update only the cursor.
    system_.MouseButtonUp(0, cursor_);
  } else {
    system_.TouchUp(id, at);
  }
}

void InputInjector::Cancel(int id) {
  system_.TouchCancel(id);
}

void InputInjector::Wheel(float notches, Vector2 position) {
  cursor_ = position;
  system_.MouseWheel(notches, position);
}

void InputInjector::RightPress(Vector2 position) {
  cursor_ = position;
  system_.MouseButtonDown(1, position);
}

void InputInjector::RightMove(Vector2 position) {
  cursor_ = position;
  system_.MouseMove(position);
}

void InputInjector::RightRelease() {
  system_.MouseButtonUp(1, cursor_);
}

void InputInjector::PressKey(KeyCode key) {
  system_.KeyDown(key);
}
void InputInjector::ReleaseKey(KeyCode key) {
  system_.KeyUp(key);
}

void InputInjector::Step(double seconds) {
  // The clock moves first because BeginFrame reads it to decide whether a wheel pinch has gone
  // idle.
  AdvanceTime(seconds);
  system_.BeginFrame();
}

}  // namespace engine
