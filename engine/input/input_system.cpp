/*
 * Collects events into pending state and publishes it once per frame. Mouse events go two ways:
 * into the button flags, and through the pointer mapper into the touch tracker's queue, which
 * hardware fingers feed directly. The getters read only published state, so their answers hold
 * still between two BeginFrame calls.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

// Ignoring a press while already held makes down mark only the transition. A press and release
// between two frames publish down and up together with held false, so a quick click is still seen.
template <int N>
void InputSystem::Switches<N>::Press(int i) {
  if (i < 0 || i >= N || pendingHeld[static_cast<size_t>(i)]) return;
  pendingHeld[static_cast<size_t>(i)] = true;
  pendingDown[static_cast<size_t>(i)] = true;
}

template <int N>
void InputSystem::Switches<N>::Release(int i) {
  // A release of something not held (pressed before a cancel) is not reported.
  if (i < 0 || i >= N || !pendingHeld[static_cast<size_t>(i)]) return;
  pendingHeld[static_cast<size_t>(i)] = false;
  pendingUp[static_cast<size_t>(i)] = true;
}

template <int N>
void InputSystem::Switches<N>::Publish() {
  held = pendingHeld;
  down = pendingDown;
  up = pendingUp;
  // The held state carries over, but down and up are one-frame edges and must start empty for the
  // next frame.
  pendingDown.fill(false);
  pendingUp.fill(false);
}

template <int N>
void InputSystem::Switches<N>::Forget() {
  // The published flags keep their values until the next Publish, which then shows nothing held
  // and reports no release.
  pendingHeld.fill(false);
  pendingDown.fill(false);
  pendingUp.fill(false);
}

InputSystem::InputSystem() : clock_([] { return Time::RealtimeSinceStartup(); }) {}

void InputSystem::BeginFrame() {
  // Runs before the tracker's BeginFrame so that touch events queued on ending an idle pinch are
  // processed in this same frame.
  mouse_.Update(clock_());
  touches_.BeginFrame();
  buttons_.Publish();
  keys_.Publish();
  mousePosition_ = pendingMousePosition_;
}

void InputSystem::CancelAll() {
  mouse_.Reset();
  // A finger still on the screen loses its id here, so its later motion and lift are ignored until
  // it is put down again.
  fingers_.Clear();
  touches_.CancelAll();
  buttons_.Forget();
  keys_.Forget();
}

void InputSystem::SetScreenSize(int pixelWidth, int pixelHeight, float drawableScale) {
  screenWidth_ = std::max(1, pixelWidth);
  screenHeight_ = std::max(1, pixelHeight);
  // A zero scale would collapse every window position onto one point, so anything not positive
  // becomes 1.
  drawableScale_ = drawableScale > 0 ? drawableScale : 1.0f;
  mouse_.SetScreenSize(screenWidth_, screenHeight_);
}

void InputSystem::SetClock(std::function<double()> clock) {
  clock_ = clock ? std::move(clock) : [] { return Time::RealtimeSinceStartup(); };
}

void InputSystem::MouseButtonDown(int button, Vector2 position) {
  pendingMousePosition_ = position;
  // The position is taken for any button, but an index outside the range sets no flag, and only 0
  // and 1 reach the mapper.
  buttons_.Press(button);
  if (button == 0) mouse_.LeftDown(position);
  if (button == 1) mouse_.RightDown(position);
}

void InputSystem::MouseButtonUp(int button, Vector2 position) {
  pendingMousePosition_ = position;
  buttons_.Release(button);
  if (button == 0) mouse_.LeftUp(position);
  if (button == 1) mouse_.RightUp(position);
}

void InputSystem::MouseMove(Vector2 position) {
  pendingMousePosition_ = position;
  mouse_.Move(position);
}

void InputSystem::MouseWheel(float notches, Vector2 position) {
  pendingMousePosition_ = position;
  mouse_.Wheel(notches, position, clock_());
}

void InputSystem::KeyDown(KeyCode key) {
  keys_.Press(static_cast<int>(key));
}
void InputSystem::KeyUp(KeyCode key) {
  keys_.Release(static_cast<int>(key));
}

namespace {
template <size_t N>
bool At(const std::array<bool, N>& flags, int i) {
  return i >= 0 && i < static_cast<int>(N) && flags[static_cast<size_t>(i)];
}
}  // namespace

bool InputSystem::GetMouseButton(int button) const {
  return At(buttons_.held, button);
}
bool InputSystem::GetMouseButtonDown(int button) const {
  return At(buttons_.down, button);
}
bool InputSystem::GetMouseButtonUp(int button) const {
  return At(buttons_.up, button);
}
bool InputSystem::GetKey(KeyCode key) const {
  return At(keys_.held, static_cast<int>(key));
}
bool InputSystem::GetKeyDown(KeyCode key) const {
  return At(keys_.down, static_cast<int>(key));
}
bool InputSystem::GetKeyUp(KeyCode key) const {
  return At(keys_.up, static_cast<int>(key));
}

Vector2 InputSystem::FromWindow(float x, float y) const {
  // With a height of 960 and a scale of 2, window point (10, 20) becomes (20, 920).
  return {x * drawableScale_, static_cast<float>(screenHeight_) - y * drawableScale_};
}

Vector2 InputSystem::FromNormalised(float x, float y) const {
  // A y of 0.25 from the top on a 960 pixel screen becomes 720 from the bottom.
  return {x * static_cast<float>(screenWidth_), (1.0f - y) * static_cast<float>(screenHeight_)};
}

}  // namespace engine
