#pragma once
// The few keys the game reads. Escape is also what the phone's back button arrives as.

namespace engine {

enum class KeyCode {
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow
};
constexpr int kKeyCodeCount = 9;

}  // namespace engine
