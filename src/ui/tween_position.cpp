/*
 * Moves an object in one of three spaces: world, anchored or local. OnInitialized caches the
 * RectTransform handle that the other methods consult, and Apply writes in the same space that
 * OnInitialized read.
 */
#include "ui/tween_position.h"

namespace Veltrane::TesselonEngine::Tween {

using engine::Vector3;

void PositionTween::FromCurrentPosition() {
  if (engine::RectTransform* rect = Rect()) {
    // Rect() finds nothing until OnInitialized has run; before that, the local position is taken
    // instead.
    from = Vector3(rect->AnchoredPosition());
  } else if (engine::Transform* t = GetTransform()) {
    from = t->LocalPosition();
  }
}

void PositionTween::OnInitialized() {
  engine::Transform* t = GetTransform();
  if (t == nullptr) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
    rect_ = rect->HandleOf<engine::RectTransform>();
  }
  if (!local) {
    _value = t->Position();
  } else if (engine::RectTransform* rect = Rect()) {
    _value = Vector3(rect->AnchoredPosition());
  } else {
    _value = t->LocalPosition();
  }
}

void PositionTween::AtProgress(float value, PlaybackDirection direction) {
  Apply(Interpolate(from, to, value, direction));
}

void PositionTween::Apply(Vector3 position) {
  // Recorded before the transform check, so AppliedValue follows the tween even without a
  // transform.
  _value = position;
  engine::Transform* t = GetTransform();
  if (t == nullptr) return;
  if (!local) {
    t->SetPosition(position);
  } else if (engine::RectTransform* rect = Rect()) {
    rect->SetAnchoredPosition(position.XY());
  } else {
    t->SetLocalPosition(position);
  }
}

}  // namespace Veltrane::TesselonEngine::Tween
