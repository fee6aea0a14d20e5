#pragma once
// Tween-library shortcuts for scene objects: each animates one property of a transform, canvas
// group or graphic through engine::tween. The tween's target key is the component's handle id, so
// engine::tween::Kill(&component) stops every shortcut on it, and it lives while the component
// does: a tween whose component (or object) is destroyed ends at its next step without touching it.
//
//   engine::tween::DOAnchorPos(*rect, {0, 120}, 0.3f).SetEase(engine::tween::Ease::OutBack);
//   engine::tween::Kill(rect);

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

// Position: world, local, and a RectTransform's anchored position (both axes or one).
Tween DOMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);

// Local scale, to a vector or uniformly; a punch swings it about its current value and settles.
Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);

// Local rotation through Euler angles from the current ones (degrees), so a turn of more than 180
// goes the way asked; DOLocalRotateZ keeps x and y.
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration);
Tween DOLocalRotateZ(Transform& transform, float endZ, float duration);

// Alpha of a canvas group or of a graphic's colour; the whole colour of a graphic.
Tween DOFade(CanvasGroup& group, float end, float duration);
Tween DOFade(Graphic& graphic, float end, float duration);
Tween DOColor(Graphic& graphic, Color end, float duration);

}  // namespace engine::tween
