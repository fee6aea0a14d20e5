/*
 * Turns pointer events into scale tweens and a click sound. Both tween targets derive from the
 * stored originalScale, not from the current scale, so quick repeated presses do not compound.
 */
#include "ui/common_button_scale_effect.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/tween_shortcuts.h"
#include "services/audio_service.h"

void ButtonScaleEffect::OnCreated() {
  originalScale = GetTransform()->LocalScale();
}

void ButtonScaleEffect::OnStarted() {
  originalScale = GetTransform()->LocalScale();
}

void ButtonScaleEffect::OnPointerDown(engine::PointerEventData& eventData) {
  if (enableScale) ScaleTo(originalScale * pressedScale, easeIn);
  // Recorded even with enableScale off, because the drag test on release needs it.
  pointerDownPosition = eventData.position;
}

void ButtonScaleEffect::OnPointerUp(engine::PointerEventData& eventData) {
  // With a threshold of 5, a release 3 across and 4 down from the press is exactly 5 away and
  // counts as a drag.
  bool dragged =
      enableDragThreshold &&
      engine::Vector2::Distance(eventData.position, pointerDownPosition) >= dragThreshold;
  if (!dragged) {
    if (auto* audio = Veltrane::TesselonEngine::Services::AudioService::Instance())
      audio->PlaySfx(soundName, 1.0f, -1);
  }
  if (enableScale) ScaleTo(originalScale, easeOut);
}

void ButtonScaleEffect::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  if (enableScale) ScaleTo(originalScale, easeOut);
}

void ButtonScaleEffect::ScaleTo(engine::Vector3 scale, engine::tween::Ease ease) {
  // Only our own scale tween is replaced; other tweens on the transform (a move) keep running.
  scaleTween.Kill();
  scaleTween = engine::tween::DOScale(*GetTransform(), scale, duration);
  scaleTween.SetEase(ease);
}
