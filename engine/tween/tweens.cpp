/*
 * Advances tweens frame by frame while letting their callbacks create, kill and complete others.
 * Nodes sit in active_ or, when added while depth_ is above zero, in queued_; Step walks active_
 * and kills what has finished or lost its target. The calls that run callbacks hold a Scope, which
 * counts depth_, and the outermost one to close has Settle free the killed nodes and take in the
 * queue. Killing therefore only marks a node, which keeps it in place for callers further up the
 * stack.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

namespace engine::tween {

using detail::Node;

// Nests: a callback inside Step that calls KillNode raises depth_ from 1 to 2, and leaving it at 1
// settles nothing, so Step's indices and node pointers hold.
class Tweens::Scope {
 public:
  explicit Scope(Tweens& owner) : owner_(owner) { ++owner_.depth_; }
  ~Scope() {
    if (--owner_.depth_ == 0) owner_.Settle();
  }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Tweens& owner_;
};

Tweens& Tweens::Main() {
  static Tweens main;
  return main;
}

// The handle registry must outlive every manager, static ones included: build it first.
Tweens::Tweens() {
  GlobalHandleRegistry<Node>();
}

Tweens::~Tweens() {
  depth_ = 1;  // nothing may settle while the lists go
  // Emptied into a local first, so a destructor that calls back in does not walk a list being
  // destroyed.
  std::vector<std::unique_ptr<Node>> all = std::move(active_);
  all.insert(all.end(), std::make_move_iterator(queued_.begin()),
             std::make_move_iterator(queued_.end()));
  queued_.clear();
  all.clear();
}

Node* Tweens::Add(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  raw->SetOwner(this);
  if (depth_ > 0) {
    queued_.push_back(std::move(node));
  } else {
    active_.push_back(std::move(node));
  }
  return raw;
}

// Returns null when neither list holds the node. During a callback the emptied slot stays in
// place, which is why every walk over the lists tests for null.
std::unique_ptr<Node> Tweens::Release(Node* node) {
  for (auto* list : {&active_, &queued_}) {
    for (auto& slot : *list) {
      if (slot.get() == node) {
        std::unique_ptr<Node> out = std::move(slot);  // the empty slot goes at the next settle
        out->SetOwner(nullptr);
        if (depth_ == 0) Settle();
        return out;
      }
    }
  }
  return nullptr;
}

void Tweens::Step(float scaledDelta, float unscaledDelta) {
  Scope scope(*this);
  size_t count = active_.size();  // the list does not grow while depth_ > 0
  for (size_t i = 0; i < count; ++i) {
    Node* node = active_[i].get();
    if (node == nullptr || node->Killed()) continue;
    if (node->Inert() || !node->target.Alive()) {
      node->MarkKilled();  // its target is gone: nothing of it may run any more
      continue;
    }
    if (node->Completed()) {
      // With autoKill off a finished node stays listed but idle, so GotoNode can still rewind it.
      if (node->autoKill) KillNode(node, false);
      continue;
    }
    if (!node->Playing()) continue;
    node->Advance(node->unscaled ? unscaledDelta : scaledDelta, false);
    // A callback run by Advance may already have killed the node.
    if (node->Completed() && node->autoKill && !node->Killed()) KillNode(node, false);
  }
}

bool Tweens::Finish(Node* node) {
  if (node->Completed()) return true;
  // At Loop() 3, loops becomes 4, which gives the infinite advance below an end to reach.
  if (node->EffectiveLoops() < 0) node->loops = node->Loop() + 1;  // endless: end this loop
  node->Advance(detail::kInfinity, false, false);
  return !node->Halted();
}

// Does nothing for null, nested or already killed nodes. With `complete`, a node halted on its way
// to the end returns early, without onKill.
void Tweens::KillNode(Node* node, bool complete) {
  if (node == nullptr || node->Nested() || node->Killed()) return;
  Scope scope(*this);
  if (complete && !Finish(node)) return;
  if (node->Killed()) return;
  // Marked before onKill runs, so a callback that kills the same node again returns at the top.
  node->MarkKilled();
  if (node->onKill && !node->Inert() && node->target.Alive()) {
    // Called through a copy, since the callback may replace the node's onKill while it runs.
    std::function<void()> call = node->onKill;
    call();
  }
}

void Tweens::CompleteNode(Node* node) {
  if (node == nullptr || node->Nested() || node->Halted()) return;
  Scope scope(*this);
  if (!Finish(node)) return;
  if (node->autoKill) KillNode(node, false);
}

void Tweens::GotoNode(Node* node, double time, bool andPlay) {
  if (node == nullptr || node->Nested() || node->Halted()) return;
  Scope scope(*this);
  if (time < 0.0) time = 0.0;
  // Going back means rewinding and then playing forward to `time`; going from 1.0 to 1.5 just
  // advances by 0.5.
  if (time < node->Time() || node->Completed()) node->Rewind();
  node->Advance(time - node->Time(), true, false);
  if (andPlay) node->SetPlaying(true);
}

template <class Pred>
int Tweens::KillWhere(Pred pred, bool complete) {
  Scope scope(*this);
  std::vector<HandleId> ids;
  for (auto* list : {&active_, &queued_}) {
    for (auto& slot : *list) {
      if (slot && !slot->Killed() && pred(*slot)) ids.push_back(slot->Id());
    }
  }
  // By id: a callback of one may kill and free (well, kill) another on the way.
  int killed = 0;
  // Counts only nodes still alive at their turn: if the first of two matches kills the second in
  // its onKill, the result is 1.
  for (HandleId id : ids) {
    Node* node = GlobalHandleRegistry<Node>().Resolve(id);
    if (node == nullptr || node->Killed()) continue;
    KillNode(node, complete);
    ++killed;
  }
  return killed;
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const Node&) { return true; }, complete);
}

int Tweens::Kill(TargetKey targetKey, bool complete) {
  if (targetKey.IsNull()) return 0;
  return KillWhere([targetKey](const Node& n) { return n.target.key == targetKey; }, complete);
}

bool Tweens::IsTweening(TargetKey targetKey) const {
  if (targetKey.IsNull()) return false;
  for (const auto* list : {&active_, &queued_}) {
    for (const auto& slot : *list) {
      if (slot && !slot->Killed() && slot->target.key == targetKey) return true;
    }
  }
  return false;
}

size_t Tweens::ActiveCount() const {
  size_t n = 0;
  for (const auto* list : {&active_, &queued_}) {
    for (const auto& slot : *list) {
      if (slot && !slot->Killed()) ++n;
    }
  }
  return n;
}

void Tweens::Clear() {
  // Nodes may be in use further up the stack, so they are only marked; the outermost Scope frees
  // them.
  if (depth_ > 0) {
    for (auto* list : {&active_, &queued_}) {
      for (auto& slot : *list) {
        if (slot) slot->MarkKilled();
      }
    }
    return;
  }
  std::vector<std::unique_ptr<Node>> gone = std::move(active_);
  active_.clear();
  for (auto& q : queued_)
    gone.push_back(std::move(q));
  queued_.clear();
  ++depth_;  // destructors of captured state may call back into us
  gone.clear();
  --depth_;
  Settle();
}

// Compacts active_ in order, then appends the queue: active A, killed B, C with queued D becomes
// A, C, D, and B goes to `gone`. Both lists are consistent before any node is destroyed.
void Tweens::Settle() {
  std::vector<std::unique_ptr<Node>> gone;
  auto keep = active_.begin();
  for (auto it = active_.begin(); it != active_.end(); ++it) {
    if (*it && !(*it)->Killed()) {
      if (keep != it) *keep = std::move(*it);
      ++keep;
    } else if (*it) {
      gone.push_back(std::move(*it));
    }
  }
  active_.erase(keep, active_.end());
  for (auto& q : queued_) {
    if (!q) continue;
    if (q->Killed()) {
      gone.push_back(std::move(q));
    } else {
      active_.push_back(std::move(q));
    }
  }
  queued_.clear();
  if (gone.empty()) return;
  // Destroying a node can run destructors of captured state that call Add or Kill; a raised depth_
  // queues those additions and prevents a nested settle.
  ++depth_;
  gone.clear();
  --depth_;
  // Whatever the destructors queued or killed is handled now.
  if (!queued_.empty()) Settle();
}

}  // namespace engine::tween
