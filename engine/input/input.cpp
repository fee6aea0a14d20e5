/*
 * Forwards the static calls to one InputSystem owned by a function-local static, so callers share
 * the same frame state and nothing is cached here. The reads show what the last BeginFrame
 * published.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

namespace engine {

namespace {
std::unique_ptr<InputSystem>& Current() {
  // Built on first use, so a call made during another file's static initialisation still finds a
  // system.
  static std::unique_ptr<InputSystem> system = std::make_unique<InputSystem>();
  return system;
}
}  // namespace

InputSystem& Input::System() {
  return *Current();
}

void Input::Install(std::unique_ptr<InputSystem> system) {
  // The old system is destroyed here, so references obtained earlier from System(), Touches() or
  // PointerSamples() dangle, and its queued events are lost with it.
  Current() = system ? std::move(system) : std::make_unique<InputSystem>();
}

int Input::TouchCount() {
  return System().TouchCount();
}

Touch Input::GetTouch(int index) {
  const auto& touches = System().Touches();
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Log::Error("Input.GetTouch: index {0} is out of range ({1} touches)", index, touches.size());
    return Touch{};
  }
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
  return System().Touches();
}
const std::vector<PointerSample>& Input::PointerSamples() {
  return System().PointerSamples();
}
Vector2 Input::MousePosition() {
  return System().MousePosition();
}
bool Input::GetMouseButton(int button) {
  return System().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  return System().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  return System().GetMouseButtonUp(button);
}
bool Input::GetKey(KeyCode key) {
  return System().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  return System().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  return System().GetKeyUp(key);
}
void Input::BeginFrame() {
  System().BeginFrame();
}
void Input::CancelAll() {
  System().CancelAll();
}

}  // namespace engine
