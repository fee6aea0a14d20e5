#pragma once
// A sequence: children placed on one timeline, owned by it. Children's own delays and loops are
// part of their span; an endless child plays once. On a restart (or incremental) loop the
// children go back to their start values, last placed first, so the earliest child's start value
// is what shows; on the backward half of a yoyo they only show values, and their callbacks fire
// again on the next forward half.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/node.h"

namespace engine::tween::detail {

class SequenceNode final : public Node {
 public:
  double Duration() const override { return duration_; }

  // Placement; false when the sequence has already started (it is then left unchanged).
  bool Append(std::unique_ptr<Node> child);
  bool Join(std::unique_ptr<Node> child);
  bool Insert(double at, std::unique_ptr<Node> child);
  bool AppendInterval(double interval);
  bool PrependInterval(double interval);
  bool AppendCallback(std::function<void()> callback);
  bool InsertCallback(double at, std::function<void()> callback);

  void Rewind() override;
  void ResetProgress() override;

 protected:
  void Render(double pos, int loop, bool forward, bool silent) override;
  void OnEnterLoop(int loop) override;
  double NextInnerEvent(double pos) const override;

 private:
  struct Child {
    double start = 0.0;
    double span = 0.0;
    std::unique_ptr<Node> node;
  };
  bool Place(double at, std::unique_ptr<Node> child);

  std::vector<Child> children_;
  double duration_ = 0.0;
  double lastStart_ = 0.0;
};

// A zero-length node that only calls back (sequence callbacks).
class CallbackNode final : public Node {
 public:
  explicit CallbackNode(std::function<void()> callback) { onComplete = std::move(callback); }
  double Duration() const override { return 0.0; }

 protected:
  void Render(double, int, bool, bool) override {}
};

}  // namespace engine::tween::detail
