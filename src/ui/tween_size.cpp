/*
 * Caches handles to both possible targets at initialisation; each Apply then picks the target
 * afresh.
 */
#include "ui/tween_size.h"

namespace Veltrane::TesselonEngine::Tween {

void SizeTween::OnInitialized() {
  if (auto* rect = GetRectTransform()) {
    rect_ = rect->HandleOf<engine::RectTransform>();
  }
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    spriteRenderer_ = sprite->HandleOf<engine::SpriteRenderer>();
  }
}

void SizeTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void SizeTween::Apply(engine::Vector2 size) {
  _value = size;
  // The sprite is resized only while the RectTransform handle yields nothing, so the two are never
  // resized together.
  if (engine::RectTransform* rect = rect_.Get()) {
    rect->SetSizeDelta(size);
  } else if (engine::SpriteRenderer* sprite = spriteRenderer_.Get()) {
    sprite->SetSize(size);
  }
}

}  // namespace Veltrane::TesselonEngine::Tween
