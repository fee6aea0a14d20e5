/*
 * Builds tweens from a getter, a setter, an end value and a target. Most shortcuts go through
 * Make, which wraps small accessors so that they reach the component by handle; the punch builds
 * the same parts itself. No closure keeps the reference it was passed, so a tween may outlive its
 * component.
 */
#include "engine/ui/tween_shortcuts.h"

#include <memory>
#include <utility>

namespace engine::tween {

namespace {

// The target of a shortcut: keyed by the component, alive while its handle resolves and it is
// not marked for destruction (a destroyed object stays reachable until the frame ends, but
// nothing should animate it any more).
template <class T>
TweenTarget TargetOf(T& component) {
  // The closure captures the handle, not the reference, so the liveness test never reads a freed
  // component.
  Handle<Component> handle = component.GetHandle();
  return TweenTarget{&component, [handle] {
                       Component* c = handle.Get();
                       return c != nullptr && !c->IsDestroyed();
                     }};
}

// A getter and setter that go through the handle, so neither can reach a freed component.
template <class T, class V, class Get, class Set>
Tween Make(T& component, V end, float duration, Get get, Set set) {
  // V is deduced from end, so the end value's type fixes what the getter returns and the setter
  // receives. If the component is gone, the getter yields V{} and the setter does nothing.
  Handle<T> handle = component.template HandleOf<T>();
  return To<V>(
      [handle, get]() -> V {
        T* c = handle.Get();
        return c != nullptr ? get(*c) : V{};
      },
      [handle, set](V v) {
        if (T* c = handle.Get()) set(*c, v);
      },
      end, duration, TargetOf(component));
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 end, float duration) {
  return Make(
      transform, end, duration, [](Transform& t) { return t.Position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween DOLocalMove(Transform& transform, Vector3 end, float duration) {
  return Make(
      transform, end, duration, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween DOAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Make(
      rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
  return Make(
      rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, float x) { r.SetAnchoredPositionX(x); });
}

Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
  return Make(
      rect, end, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, float y) { r.SetAnchoredPositionY(y); });
}

Tween DOScale(Transform& transform, Vector3 end, float duration) {
  return Make(
      transform, end, duration, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

Tween DOScale(Transform& transform, float end, float duration) {
  // Hands over to the vector overload with the same end on each axis, so axes that start unequal
  // still finish equal.
  return DOScale(transform, Vector3{end, end, end}, duration);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
  Handle<Transform> handle = transform.HandleOf<Transform>();
  // Punch takes an offset rather than an end value, so Make does not fit and the handle checks are
  // written out here. Scale one stands in if the transform is gone.
  return Punch(
      [handle] {
        Transform* t = handle.Get();
        return t != nullptr ? t->LocalScale() : Vector3::One();
      },
      [handle](Vector3 v) {
        if (Transform* t = handle.Get()) t->SetLocalScale(v);
      },
      punch, duration, vibrato, elasticity, TargetOf(transform));
}

Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration) {
  return Make(
      transform, endEuler, duration, [](Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
}

Tween DOLocalRotateZ(Transform& transform, float endZ, float duration) {
  // x and y are read when the tween starts and held.
  auto start = std::make_shared<Vector3>();
  return Make(
      transform, endZ, duration,
      [start](Transform& t) {
        *start = t.LocalEulerAngles();
        return start->z;
      },
      [start](Transform& t, float z) {
        t.SetLocalEulerAngles({start->x, start->y, z});
      });
}

Tween DOFade(CanvasGroup& group, float end, float duration) {
  return Make(
      group, end, duration, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween DOFade(Graphic& graphic, float end, float duration) {
  return Make(
      graphic, end, duration, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, float a) {
        // The colour is read afresh at each step and only alpha replaced, so red, green and blue
        // set by other code during the fade are kept.
        Color c = g.GetColor();
        c.a = a;
        g.SetColor(c);
      });
}

// Writes all four channels, alpha included, so running it together with DOFade on the same graphic
// makes both write alpha, and the later write in a step wins.
Tween DOColor(Graphic& graphic, Color end, float duration) {
  return Make(
      graphic, end, duration, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

}  // namespace engine::tween
