#pragma once
// The tween library's public face. Factories create tweens that start advancing on the manager's
// next Step; the returned Tween / Sequence is a handle that turns inert once the tween is killed
// or freed, so keeping one around is always safe.
//
//   auto t = engine::tween::To<float>(get, set, 1.0f, 0.5f, target).SetEase(Ease::InQuad);
//   auto s = engine::tween::NewSequence();
//   s.AppendInterval(1).Append(fadeOut).Join(slide).AppendCallback([] { ... });
//
// A tween appended to a sequence belongs to it from then on: it is no longer killed, completed
// or moved on its own (those calls are ignored on it), and timing settings (delay, loops) must be
// made before appending. A sequence cannot be extended once it has started, and it runs its
// timeline linearly (eases belong to the tweens in it).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/ease.h"
#include "engine/tween/node.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tweener.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

template <class Self>
class TweenControls {
 public:
  TweenControls() = default;
  explicit TweenControls(HandleId id) : id_(id) {}

  HandleId Id() const { return id_; }
  bool IsActive() const { return Live() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const {
    detail::Node* n = Live();
    return n != nullptr && n->Root()->Playing() && !n->Completed();
  }
  bool IsComplete() const {
    detail::Node* n = Live();
    return n != nullptr && n->Completed();
  }
  // Seconds played, loops included, delay excluded.
  float Elapsed() const {
    detail::Node* n = Live();
    if (n == nullptr) return 0.0f;
    double e = n->Time() - n->delay;
    return e > 0.0 ? static_cast<float>(e) : 0.0f;
  }
  float Duration() const {  // one loop
    detail::Node* n = Live();
    return n != nullptr ? static_cast<float>(n->Duration()) : 0.0f;
  }
  int CompletedLoops() const {
    detail::Node* n = Live();
    return n != nullptr ? n->CompletedLoops() : 0;
  }

  Self& SetDelay(float seconds) {
    if (detail::Node* n = Timable()) n->delay = seconds > 0.0f ? seconds : 0.0f;
    return self();
  }
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    if (detail::Node* n = Timable()) {
      n->loops = count == 0 ? 1 : count;
      n->loopType = type;
    }
    return self();
  }
  Self& SetUpdate(bool unscaledTime) {
    if (detail::Node* n = Live()) n->unscaled = unscaledTime;
    return self();
  }
  Self& SetAutoKill(bool autoKill) {
    if (detail::Node* n = Live()) n->autoKill = autoKill;
    return self();
  }
  Self& SetTarget(TweenTarget target) {
    if (detail::Node* n = Live()) n->target = std::move(target);
    return self();
  }
  Self& OnStart(std::function<void()> f) { return Set(&detail::Node::onStart, std::move(f)); }
  Self& OnUpdate(std::function<void()> f) { return Set(&detail::Node::onUpdate, std::move(f)); }
  Self& OnStepComplete(std::function<void()> f) {
    return Set(&detail::Node::onStepComplete, std::move(f));
  }
  Self& OnComplete(std::function<void()> f) { return Set(&detail::Node::onComplete, std::move(f)); }
  Self& OnKill(std::function<void()> f) { return Set(&detail::Node::onKill, std::move(f)); }

  // complete=true first jumps to the end, firing what lies on the way and OnComplete.
  void Kill(bool complete = false) {
    if (detail::Node* n = Live()) Owner(n).KillNode(n, complete);
  }
  void Complete() {
    if (detail::Node* n = Live()) Owner(n).CompleteNode(n);
  }
  // Jumps to `seconds` of the whole timeline (delay and loops included) without callbacks.
  void Goto(float seconds, bool andPlay = false) {
    if (detail::Node* n = Live()) Owner(n).GotoNode(n, seconds, andPlay);
  }
  void Pause() {
    if (detail::Node* n = Live(); n != nullptr && !n->Nested()) n->SetPlaying(false);
  }
  void Play() {
    if (detail::Node* n = Live(); n != nullptr && !n->Nested()) n->SetPlaying(true);
  }

  // The node behind the handle, or null once it is killed or freed.
  detail::Node* Live() const {
    detail::Node* n = GlobalHandleRegistry<detail::Node>().Resolve(id_);
    return n != nullptr && !n->Root()->Killed() ? n : nullptr;
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  static Tweens& Owner(detail::Node* n) {
    Tweens* owner = n->Owner();
    return owner != nullptr ? *owner : Tweens::Main();
  }

 private:
  // Timing is fixed once a node has started or sits in a sequence.
  detail::Node* Timable() const {
    detail::Node* n = Live();
    return n != nullptr && !n->Nested() && !n->Started() ? n : nullptr;
  }
  Self& Set(std::function<void()> detail::Node::*field, std::function<void()> f) {
    if (detail::Node* n = Live()) n->*field = std::move(f);
    return self();
  }

  HandleId id_;
};

class Tween : public TweenControls<Tween> {
 public:
  using TweenControls::TweenControls;
  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction ease);
  Tween& SetEase(const AnimationCurve& curve) { return SetEase(curve.AsEase()); }
};

class Sequence : public TweenControls<Sequence> {
 public:
  using TweenControls::TweenControls;
  // Each call takes the tween (or sequence) out of the manager into this sequence.
  Sequence& Append(const Tween& t) { return Put(Where::Append, 0.0, t.Id()); }
  Sequence& Append(const Sequence& s) { return Put(Where::Append, 0.0, s.Id()); }
  // At the start time of the last appended or inserted one.
  Sequence& Join(const Tween& t) { return Put(Where::Join, 0.0, t.Id()); }
  Sequence& Join(const Sequence& s) { return Put(Where::Join, 0.0, s.Id()); }
  Sequence& Insert(float at, const Tween& t) { return Put(Where::Insert, at, t.Id()); }
  Sequence& Insert(float at, const Sequence& s) { return Put(Where::Insert, at, s.Id()); }
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  enum class Where { Append, Join, Insert };
  Sequence& Put(Where where, double at, HandleId child);
  detail::SequenceNode* Node() const;
};

namespace detail {
Tween Register(std::unique_ptr<EasedNode> node, TweenTarget target, Tweens& tweens);
}

// Tween from the current value to `end`. T is taken from `end` (1.0f: float, 1: int).
template <Tweenable T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
         TweenTarget target = {}, Tweens& tweens = Tweens::Main()) {
  return detail::Register(
      std::make_unique<detail::Tweener<T>>(std::move(getter), std::move(setter), end, duration,
                                           detail::ValueMode::To),
      std::move(target), tweens);
}

// Tween from the current value to current + `by`.
template <Tweenable T>
Tween By(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T by, float duration,
         TweenTarget target = {}, Tweens& tweens = Tweens::Main()) {
  return detail::Register(std::make_unique<detail::Tweener<T>>(std::move(getter), std::move(setter),
                                                               by, duration, detail::ValueMode::By),
                          std::move(target), tweens);
}

// Tween from `from` back to the value the target has when the tween starts.
template <Tweenable T>
Tween From(std::type_identity_t<std::function<T()>> getter,
           std::type_identity_t<std::function<void(T)>> setter, T from, float duration,
           TweenTarget target = {}, Tweens& tweens = Tweens::Main()) {
  return detail::Register(
      std::make_unique<detail::Tweener<T>>(std::move(getter), std::move(setter), from, duration,
                                           detail::ValueMode::From),
      std::move(target), tweens);
}

// Swings the value about its current value by up to `punch` and settles back on it.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
            float duration, int vibrato = 10, float elasticity = 1.0f, TweenTarget target = {},
            Tweens& tweens = Tweens::Main());

Sequence NewSequence(Tweens& tweens = Tweens::Main());

// Calls `callback` once after `delay` seconds (a sequence, so it can be killed like any tween).
Sequence DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false,
                     Tweens& tweens = Tweens::Main());

inline int KillAll(bool complete = false) {
  return Tweens::Main().KillAll(complete);
}
inline int Kill(TargetKey targetKey, bool complete = false) {
  return Tweens::Main().Kill(targetKey, complete);
}
// Kills by the object's handle id: a destroyed object's tweens are not another's at its address.
template <class T>
requires requires(const T& t) {
  t.GetHandle();
}
int Kill(const T* object, bool complete = false) {
  return Kill(TargetKey::Of(object), complete);
}

}  // namespace engine::tween
