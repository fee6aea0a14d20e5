/*
 * Feeds hand-made SDL events to the input system and checks the touches, mouse state and keys that
 * come out. Events are sent first and show up only after a step, so several sent together share
 * one frame. The mouse, real fingers and the events SDL derives from one for the other are told
 * apart by their device ids. The last test goes through the static Input facade instead of the
 * fixture's system.
 */
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "input_test_support.h"

namespace engine::testing {
namespace {

// `which` is the mouse id: SDL_TOUCH_MOUSEID marks mouse events that SDL made up from a touch.
// Zeroing the event first keeps the unset fields defined.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y pointing down.
// SDL_MOUSE_TOUCHID as the device marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

class SdlInput : public InputTest {
 protected:
  // Runs after the base constructor and so replaces its screen size. Mouse events come in window
  // units and are doubled to pixels.
  SdlInput() { system.SetScreenSize(1080, 1920, 2.0f); }  // a 540 × 960 window at HiDPI
  // Also holds for events that are then ignored: a synthesised mouse event still counts as
  // handled.
  void Send(const SDL_Event& e) { EXPECT_TRUE(system.HandleSdlEvent(e)); }
};

TEST_F(SdlInput, LeftMouseIsTouchZeroWithYFlippedAndScaled) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  inject.Step();
  ASSERT_EQ(Phases(), (PhaseList{{0, P::Began}}));
  // x is 100 * 2 = 200; y is flipped, 1920 - 200 * 2 = 1520.
  EXPECT_EQ(system.Touches()[0].position, Vector2(200, 1520));
  EXPECT_EQ(system.MousePosition(), Vector2(200, 1520));
  EXPECT_TRUE(system.GetMouseButtonDown(0));
  EXPECT_TRUE(system.GetMouseButton(0));

  Send(MouseMotion(110, 190));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}}));
  EXPECT_EQ(system.Touches()[0].deltaPosition, Vector2(20, 20));  // up the window is up in y
  EXPECT_FALSE(system.GetMouseButtonDown(0));

  Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 190));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
  EXPECT_TRUE(system.GetMouseButtonUp(0));
  EXPECT_FALSE(system.GetMouseButton(0));

  // Without a button the mouse only moves the cursor.
  Send(MouseMotion(0, 0));
  inject.Step();
  EXPECT_EQ(system.TouchCount(), 0);
  // The window's top left corner is the top of the screen, so y is the full height.
  EXPECT_EQ(system.MousePosition(), Vector2(0, 1920));
}

TEST_F(SdlInput, FingersGetIdsFromTenAndTheirSynthesisedMouseIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 135, 240, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERDOWN, 78, 0.5f, 1.0f));
  inject.Step();
  ASSERT_EQ(Phases(), (PhaseList{{10, P::Began}, {11, P::Began}}));
  // x is 0.25 * 1080 = 270 and y is (1 - 0.25) * 1920 = 1440. The second finger's y of 1.0 is the
  // bottom edge, hence 0.
  EXPECT_EQ(system.Touches()[0].position, Vector2(270, 1440));
  EXPECT_EQ(system.Touches()[1].position, Vector2(540, 0));
  EXPECT_FALSE(system.GetMouseButton(0));

  Send(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
  Send(MouseMotion(270, 480, SDL_TOUCH_MOUSEID));
  // Motion and release fall in one frame: the touch reports Ended, already at the moved position.
  Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
  Send(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 270, 480, SDL_TOUCH_MOUSEID));
  Send(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));  // takes the lowest free id...
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Ended}, {11, P::Stationary}}));
  EXPECT_EQ(system.Touches()[0].position, Vector2(540, 960));
  inject.Step();  // ...once its old touch has had its Ended frame
  // The list follows the order in which touches began, not their ids, so the reused 10 comes after
  // 11.
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Stationary}, {10, P::Began}}));
  EXPECT_EQ(system.Touches()[1].position, Vector2(108, 1728));

  // Touches SDL makes up from the mouse are dropped as well.
  Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{11, P::Stationary}, {10, P::Stationary}}));
}

TEST_F(SdlInput, CancelAllForgetsLiveFingersUntilTheyArePressedAgain) {
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  inject.Step();
  system.CancelAll();
  inject.Step();
  EXPECT_EQ(Phases(), (PhaseList{{10, P::Canceled}}));
  // The system has forgotten this finger, so its motion and release are accepted but create no
  // touch, not even an Ended one.
  Send(Finger(SDL_FINGERMOTION, 5, 0.6f, 0.5f));
  Send(Finger(SDL_FINGERUP, 5, 0.6f, 0.5f));
  inject.Step();
  EXPECT_EQ(system.TouchCount(), 0);
}

TEST_F(SdlInput, KeysAndOtherButtons) {
  Send(Key(SDL_KEYDOWN, SDLK_AC_BACK));  // the phone's back button
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10));
  inject.Step();
  EXPECT_TRUE(system.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(system.GetKey(KeyCode::Escape));
  EXPECT_TRUE(system.GetMouseButton(1));
  EXPECT_TRUE(system.GetMouseButtonDown(2));
  EXPECT_EQ(system.TouchCount(), 0);  // a right click alone is no touch

  Send(Key(SDL_KEYDOWN, SDLK_AC_BACK, 1));  // auto-repeat is not a new press
  inject.Step();
  EXPECT_FALSE(system.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(system.GetKey(KeyCode::Escape));

  // Back is released, then Escape pressed and released, all in one frame and all on the same
  // KeyCode. Down and up are both reported, while GetKey shows the final state.
  Send(Key(SDL_KEYUP, SDLK_AC_BACK));
  Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  Send(Key(SDL_KEYUP, SDLK_ESCAPE));
  inject.Step();
  EXPECT_TRUE(system.GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(system.GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(system.GetKey(KeyCode::Escape));

  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  // Called directly because Send expects true, and a window event is not input.
  EXPECT_FALSE(system.HandleSdlEvent(other));
}

TEST(InputFacade, ForwardsToTheInstalledSystemAndGuardsTheIndex) {
  Input::Install(nullptr);
  InputInjector inject(Input::System());
  inject.Press(10, {3, 4});
  // The queued press becomes a visible touch only when the frame begins.
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(3, 4));

  LogCapture log;
  // An index past the end logs an error and returns a placeholder that matches no real finger, so
  // callers need not handle an exception.
  Touch none = Input::GetTouch(1);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_EQ(none.phase, TouchPhase::Canceled);
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"Input.GetTouch: index 1 is out of range (1 touches)"});

  // Installing null again drops the touch seen above. `inject` was built on the earlier system, so
  // it must not be used from here on.
  Input::Install(nullptr);
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine::testing
