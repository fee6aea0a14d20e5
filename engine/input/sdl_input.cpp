// SDL's events in, InputSystem's entry points out.
#include <SDL.h>

#include <optional>

#include "engine/input/input_system.h"

namespace engine {

namespace {

std::optional<KeyCode> KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    // Both Enter keys share one code, so with both held, letting go of either one reports the
    // release.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    default:
      return std::nullopt;
  }
}

int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Outside the button range on purpose: the event still updates the mouse position but sets
      // no flag and starts no touch.
      return -1;
  }
}

}  // namespace

// True means the event type belongs to input, even when the event itself is dropped, as with an
// unmapped key or a synthesised mouse event.
bool InputSystem::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger arrives itself
      Vector2 at =
          FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      int button = ButtonFromSdl(event.button.button);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        MouseButtonDown(button, at);
      } else {
        MouseButtonUp(button, at);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      MouseMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float notches = event.wheel.preciseY;
      // SDL reports the opposite sign when the system flips scrolling; negating it keeps positive
      // as away from the user.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      // Uses the pending position, not the published one, so motion that arrived since the last
      // frame counts.
      MouseWheel(notches, pendingMousePosition_);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      if (f.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse arrives itself
      // SDL gives finger positions as fractions of the window, not window units, so the drawable
      // scale plays no part.
      Vector2 at = FromNormalised(f.x, f.y);
      if (event.type == SDL_FINGERDOWN) {
        TouchDown(fingers_.Acquire(f.touchId, f.fingerId), at);
      } else if (event.type == SDL_FINGERMOTION) {
        // A finger without an entry is skipped rather than given an id, since a touch must start
        // with a Down.
        if (auto id = fingers_.Find(f.touchId, f.fingerId)) TouchMove(*id, at);
      } else if (auto id = fingers_.Release(f.touchId, f.fingerId)) {
        // The id is already free while this Up is still queued. A new finger may take it at once:
        // its Down queues behind the Up, and the tracker holds it back a frame.
        TouchUp(*id, at);
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      auto key = KeyFromSdl(event.key.keysym.sym);
      if (!key) return true;
      if (event.type == SDL_KEYUP) {
        KeyUp(*key);
      } else if (!event.key.repeat) {
        // Press ignores repeats of a held key anyway, but after CancelAll has forgotten the key, a
        // repeat would count as a new press.
        KeyDown(*key);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
