#pragma once
// The static face of input, as the game reads it: Input::TouchCount(), Input::GetTouch(i), ...
// It forwards to one InputSystem, which the app feeds and steps and a test may replace.

#include <memory>
#include <vector>

#include "engine/input/input_system.h"

namespace engine {

class Input {
 public:
  static int TouchCount();
  // An index outside [0, TouchCount()) logs an error and gives a Canceled touch with id -1.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static const std::vector<PointerSample>& PointerSamples();

  static Vector2 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static void BeginFrame();
  static void CancelAll();

  static InputSystem& System();
  // Replaces the system; null installs a fresh one.
  static void Install(std::unique_ptr<InputSystem> system);
};

}  // namespace engine
