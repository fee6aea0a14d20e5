/*
 * Keeps the on/off state of the reference picture's button, mirrors it in a tween and tells
 * listeners.
 */
#include "game/catalogue/puzzle_image_toggle.h"

#include "ui/tween_color.h"

namespace Veltrane::TesselonEngine::Gameplay {

void PuzzleImageToggle::OnCreated() {
  if (!animationTween.IsAlive()) {
    if (auto* own = GetComponent<Tween::ColorTween>())
      animationTween = own->HandleOf<Tween::TweenBase>();
  }
  if (!button.IsAlive()) {
    if (auto* own = GetComponent<engine::Button>()) button = own->HandleOf<engine::Button>();
  }
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { ToggleState(); });
  }
}

void PuzzleImageToggle::OnStarted() {
  if (Tween::TweenBase* tween = animationTween.Get()) tween->AtProgress(state ? 1.0f : 0.0f);
  // Raised here and not in OnCreated, where PuzzleOverlay connects its listener.
  OnStateChanged.Invoke(state, false);
}

void PuzzleImageToggle::ToggleState() {
  // Flipped before the event, so listeners receive the new state: a click at false sends (true,
  // true).
  state = !state;
  OnStateChanged.Invoke(state, true);
  if (Tween::TweenBase* tween = animationTween.Get()) {
    if (state) {
      tween->PlayForward(false);
    } else {
      tween->PlayBackward(false);
    }
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
