/*
 * Connects the public handles to the nodes behind them. Factories build a node, give it to a
 * manager and return only its id; each handle call looks the node up again and does nothing when
 * it is gone or of the wrong kind. Put moves a node's ownership from its manager into a sequence.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace detail {

Tween Register(std::unique_ptr<EasedNode> node, TweenTarget target, Tweens& tweens) {
  node->target = std::move(target);
  // Read before the move below, which leaves `node` empty.
  HandleId id = node->Id();
  tweens.Add(std::move(node));
  return Tween(id);
}

// Share of the punch to add at t: a sine of `vibrato` half-waves that fades linearly, with the
// negative ones scaled by `elasticity`. It is 0 at both ends, so the value settles where it began.
// With vibrato 2 and elasticity 0.5, t = 0.75 gives -1 * 0.5 * 0.25 = -0.125.
float PunchOffset(float t, int vibrato, float elasticity) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
  if (swing < 0.0f) swing *= elasticity;
  return swing * (1.0f - t);
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
  // The cast also yields null for a null node, so a dead handle is ignored like a node without an
  // ease.
  if (auto* n = dynamic_cast<detail::EasedNode*>(Live())) n->SetEase(ease);
  return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
  if (auto* n = dynamic_cast<detail::EasedNode*>(Live())) n->SetEase(std::move(ease));
  return *this;
}

detail::SequenceNode* Sequence::Node() const {
  return dynamic_cast<detail::SequenceNode*>(Live());
}

Sequence& Sequence::Put(Where where, double at, HandleId child) {
  detail::SequenceNode* seq = Node();
  detail::Node* node = GlobalHandleRegistry<detail::Node>().Resolve(child);
  // All refusals come before Release, so a refused child stays with its manager and goes on as an
  // independent tween.
  if (seq == nullptr || node == nullptr || node == seq || node->Killed() || node->Nested() ||
      node->Started() || seq->Started() || node->Owner() == nullptr) {
    return *this;
  }
  // A placed sequence's span is fixed, and nothing may hold one of its own ancestors.
  if (seq->Nested() || seq->Root() == node) return *this;
  std::unique_ptr<detail::Node> owned = node->Owner()->Release(node);
  if (!owned) return *this;
  switch (where) {
    case Where::Append:
      seq->Append(std::move(owned));
      break;
    case Where::Join:
      seq->Join(std::move(owned));
      break;
    case Where::Insert:
      seq->Insert(at, std::move(owned));
      break;
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* seq = Node()) seq->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* seq = Node()) seq->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* seq = Node()) seq->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (auto* seq = Node()) seq->InsertCallback(at, std::move(callback));
  return *this;
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato, float elasticity, TweenTarget target, Tweens& tweens) {
  return detail::Register(
      std::make_unique<detail::PunchTweener>(std::move(getter), std::move(setter), punch, duration,
                                             vibrato, elasticity),
      std::move(target), tweens);
}

Sequence NewSequence(Tweens& tweens) {
  auto node = std::make_unique<detail::SequenceNode>();
  HandleId id = node->Id();
  tweens.Add(std::move(node));
  return Sequence(id);
}

Sequence DelayedCall(float delay, std::function<void()> callback, bool unscaledTime,
                     Tweens& tweens) {
  Sequence s = NewSequence(tweens);
  // The callback sits at the end of the interval. A delay of 0 or less adds no interval, which
  // leaves the callback at time 0 of a zero-length sequence.
  s.AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaledTime);
  return s;
}

}  // namespace engine::tween
