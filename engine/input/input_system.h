#pragma once
// One source of input: touches, pointer samples, mouse buttons and keys, frame by frame.
//
// Events arrive between frames, from SDL (HandleSdlEvent) or from a test's InputInjector; both
// go through the same entry points below. BeginFrame, once per frame in the input phase, turns
// what arrived into this frame's state; everything else only reads that state until the next
// BeginFrame. Main thread only.
//
// Coordinates: touches and the mouse position are screen pixels, origin bottom-left, y up.
// SetScreenSize gives the drawable size in pixels and how many pixels one window unit is
// (HiDPI); SDL's window coordinates (origin top-left, y down) are converted with both.
//
// Touch ids: 0 is the left mouse button, 1 and 2 the desktop's virtual pinch fingers (see
// DesktopPointerMapper), 10 and up the hardware fingers. Mouse events that SDL synthesises from
// touches, and touches it synthesises from the mouse, are ignored, so nothing arrives twice.

#include <array>
#include <functional>
#include <vector>

#include "engine/input/desktop_pointer_mapper.h"
#include "engine/input/finger_id_map.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace engine {

class InputSystem {
 public:
  static constexpr int kMouseButtonCount = 3;  // 0 left, 1 right, 2 middle

  InputSystem();

  // --- frame ---
  void BeginFrame();
  // Ends every live touch with Canceled (and a pointer cancel) in the next frame, and forgets
  // held buttons and keys: for focus loss, minimising and pausing.
  void CancelAll();

  // --- screen ---
  void SetScreenSize(int pixelWidth, int pixelHeight, float drawableScale = 1.0f);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  float DrawableScale() const { return drawableScale_; }
  // Seconds, for the wheel pinch's idle time; defaults to Time::RealtimeSinceStartup.
  void SetClock(std::function<double()> clock);

  // --- events (screen pixels) ---
  bool HandleSdlEvent(const SDL_Event& event);  // false when the event is not input
  void MouseButtonDown(int button, Vector2 position);
  void MouseButtonUp(int button, Vector2 position);
  void MouseMove(Vector2 position);
  void MouseWheel(float notches, Vector2 position);
  void TouchDown(int id, Vector2 position) { touches_.Down(id, position); }
  void TouchMove(int id, Vector2 position) { touches_.Move(id, position); }
  void TouchUp(int id, Vector2 position) { touches_.Up(id, position); }
  void TouchCancel(int id) { touches_.Cancel(id); }
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);

  // --- this frame ---
  int TouchCount() const { return static_cast<int>(touches_.Touches().size()); }
  const std::vector<Touch>& Touches() const { return touches_.Touches(); }
  const std::vector<PointerSample>& PointerSamples() const { return touches_.Samples(); }
  Vector2 MousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

 private:
  // Held/pressed/released flags of buttons or keys: events collect in pending, BeginFrame
  // publishes them.
  template <int N>
  struct Switches {
    std::array<bool, N> held{}, down{}, up{}, pendingHeld{}, pendingDown{}, pendingUp{};
    void Press(int i);
    void Release(int i);
    void Publish();
    void Forget();
  };

  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalised(float x, float y) const;

  TouchTracker touches_;
  DesktopPointerMapper mouse_{touches_};
  FingerIdMap fingers_;
  Switches<kMouseButtonCount> buttons_;
  Switches<kKeyCodeCount> keys_;
  Vector2 mousePosition_;
  Vector2 pendingMousePosition_;
  int screenWidth_ = 540;
  int screenHeight_ = 960;
  float drawableScale_ = 1.0f;
  std::function<double()> clock_;
};

}  // namespace engine
