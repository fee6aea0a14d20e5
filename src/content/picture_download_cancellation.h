#pragma once
// Asking a download to stop. A CancellationSource hands out tokens; Cancel() runs every
// registered callback once, in registration order (a callback registered afterwards runs at
// once). A default token is never cancelled. Main thread only.

#include <functional>
#include <memory>
#include <vector>

namespace Tesselon::Scripts::Net {

class CancellationToken {
 public:
  struct State {
    bool requested = false;
    std::vector<std::function<void()>> callbacks;
  };

  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsCancellationRequested() const { return state_ && state_->requested; }
  void Register(std::function<void()> callback) const {
    if (!state_ || !callback) return;
    if (state_->requested) {
      callback();
      return;
    }
    state_->callbacks.push_back(std::move(callback));
  }

 private:
  std::shared_ptr<State> state_;
};

class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const { return state_->requested; }
  void Cancel() {
    if (state_->requested) return;
    state_->requested = true;
    std::vector<std::function<void()>> callbacks;
    callbacks.swap(state_->callbacks);
    for (auto& callback : callbacks)
      callback();
  }

 private:
  std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace Tesselon::Scripts::Net
