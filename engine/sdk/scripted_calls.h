#pragma once
// What the scripted SDK fakes share. ScriptedCalls keeps the scripts a test queues per call kind
// (a call takes the first one queued for its kind, or a default) and the deliveries held back for
// a number of frames. ScopedFake installs a fresh fake in an SDK's global slot for one scope and
// puts the previous SDK back. Main thread only.

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Kind, class Script>
class ScriptedCalls {
 public:
  void Queue(Kind kind, Script script) { scripts_.emplace_back(kind, std::move(script)); }

  // The first script queued for `kind`, taken off the queue; `fallback` when none is.
  Script Next(Kind kind, Script fallback) {
    auto it = std::find_if(scripts_.begin(), scripts_.end(),
                           [kind](const auto& entry) { return entry.first == kind; });
    if (it == scripts_.end()) return fallback;
    Script script = std::move(it->second);
    scripts_.erase(it);
    return script;
  }

  // Runs `deliver` now when `afterFrames` is 0 or less, else in the AdvanceFrame that many frames
  // on.
  void Deliver(int afterFrames, std::function<void()> deliver) {
    if (afterFrames <= 0) {
      deliver();
    } else {
      pending_.push_back({afterFrames, std::move(deliver)});
    }
  }

  // One frame passes. Due deliveries leave the list before they run, in the order they were made,
  // so they may call back into the fake; what they queue waits for a later frame.
  void AdvanceFrame() {
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
      if (--it->framesLeft <= 0) {
        due.push_back(std::move(*it));
        it = pending_.erase(it);
      } else {
        ++it;
      }
    }
    for (Pending& pending : due)
      pending.deliver();
  }

  int PendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    int framesLeft = 0;
    std::function<void()> deliver;
  };
  std::deque<std::pair<Kind, Script>> scripts_;
  std::vector<Pending> pending_;
};

// `Set` installs an SDK in its slot and answers the one it replaced.
template <class Fake, class Base, std::unique_ptr<Base> (*Set)(std::unique_ptr<Base>)>
class ScopedFake {
 public:
  ScopedFake() {
    auto sdk = std::make_unique<Fake>();
    sdk_ = sdk.get();
    previous_ = Set(std::move(sdk));
  }
  ~ScopedFake() { Set(std::move(previous_)); }
  ScopedFake(const ScopedFake&) = delete;
  ScopedFake& operator=(const ScopedFake&) = delete;
  Fake& Sdk() const { return *sdk_; }

 private:
  Fake* sdk_;  // owned by the global slot while this lives
  std::unique_ptr<Base> previous_;
};

}  // namespace engine
