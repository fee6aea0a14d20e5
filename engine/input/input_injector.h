#pragma once
// Scripted input for tests. It feeds an InputSystem through the same entry points as SDL, so a
// test takes the same path as a player. Positions are screen pixels, origin bottom-left.
//
// Id 0 is the left mouse button (so it combines with Wheel and the right-drag pinch as on the
// desktop); any other id is a hardware finger with exactly that id. The injector owns the
// system's clock from construction: time moves only by AdvanceTime and Step.

#include <map>
#include <memory>

#include "engine/input/input_system.h"

namespace engine {

class InputInjector {
 public:
  static constexpr double kDefaultStep = 1.0 / 64.0;

  explicit InputInjector(InputSystem& system);

  void Press(int id, Vector2 position);
  void Move(int id, Vector2 position);
  void Release(int id);  // where it last was
  void Cancel(int id);   // for id 0 the mouse button stays held until Release
  void Wheel(float notches, Vector2 position);
  void RightPress(Vector2 position);
  void RightMove(Vector2 position);  // moves the cursor (and touch 0 when it follows it)
  void RightRelease();
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  void AdvanceTime(double seconds) { *now_ += seconds; }
  // Advances the clock, then starts a frame.
  void Step(double seconds = kDefaultStep);

  double Now() const { return *now_; }

 private:
  InputSystem& system_;
  std::shared_ptr<double> now_ = std::make_shared<double>(0.0);
  std::map<int, Vector2> positions_;
  Vector2 cursor_;
};

}  // namespace engine
