/*
 * Puts a texture region into the reference picture and drives its tween; references not set in the
 * editor are filled from the same object.
 */
#include "game/catalogue/puzzle_image.h"

namespace Veltrane::TesselonEngine::Gameplay {

void PuzzleImage::OnCreated() {
  if (!animationTween.IsAlive()) {
    if (auto* own = GetComponent<Tween::TweenBase>())
      animationTween = own->HandleOf<Tween::TweenBase>();
  }
  if (!image.IsAlive()) {
    if (auto* own = GetComponent<engine::RawImage>()) image = own->HandleOf<engine::RawImage>();
  }
}

void PuzzleImage::SetImage(engine::Handle<engine::Texture> texture, engine::Rect rect) {
  engine::RawImage* raw = image.Get();
  if (raw == nullptr) return;
  // The texture and the rectangle go together, as the rectangle selects the puzzle's part of that
  // texture.
  raw->SetTexture(texture);
  raw->SetUvRect(rect);
}

void PuzzleImage::SetState(bool state, bool animate) {
  Tween::TweenBase* tween = animationTween.Get();
  // Without a tween the call changes nothing, so the picture stays as it is.
  if (tween == nullptr) return;
  if (!animate) {
    tween->AtProgress(state ? 1.0f : 0.0f);
  } else if (state) {
    tween->PlayForward(false);
  } else {
    tween->PlayBackward(false);
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
