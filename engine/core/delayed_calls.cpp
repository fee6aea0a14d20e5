#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

DelayedCalls& DelayedCalls::Main() {
  static DelayedCalls calls;
  return calls;
}

void DelayedCalls::Invoke(HandleId owner, std::string name, float delay, std::function<void()> fn) {
  Schedule(owner, std::move(name), delay, 0.0f, false, std::move(fn));
}

void DelayedCalls::InvokeRepeating(HandleId owner, std::string name, float delay, float period,
                                   std::function<void()> fn) {
  Schedule(owner, std::move(name), delay, period, true, std::move(fn));
}

void DelayedCalls::Schedule(HandleId owner, std::string name, float delay, float period,
                            bool repeating, std::function<void()> fn) {
  if (!fn) return;
  auto call = std::make_unique<Call>();
  call->owner = owner;
  call->name = std::move(name);
  call->fn = std::move(fn);
  // Scaled time up to this frame already includes its delta, so the delay counts from here.
  call->due = Time::TimeSinceStart() + static_cast<double>(delay);
  call->period = period > 0.0f ? std::max(static_cast<double>(period), kMinPeriod) : 0.0;
  call->repeating = repeating;
  call->firstFrame = Time::FrameCount() + 1;
  call->order = nextOrder_++;
  calls_.push_back(std::move(call));
}

void DelayedCalls::Cancel(HandleId owner, const std::string& name) {
  for (auto& c : calls_) {
    if (c->owner == owner && c->name == name) c->cancelled = true;
  }
  Sweep();
}

void DelayedCalls::CancelAll(HandleId owner) {
  for (auto& c : calls_) {
    if (c->owner == owner) c->cancelled = true;
  }
  Sweep();
}

bool DelayedCalls::IsPending(HandleId owner, const std::string& name) const {
  for (const auto& c : calls_) {
    if (!c->cancelled && c->owner == owner && (name.empty() || c->name == name)) return true;
  }
  return false;
}

DelayedCalls::Call* DelayedCalls::NextDue(double now, int64_t frame) const {
  Call* best = nullptr;
  for (const auto& c : calls_) {
    if (c->cancelled || c->firstFrame > frame || c->due > now) continue;
    if (best == nullptr || c->due < best->due || (c->due == best->due && c->order < best->order)) {
      best = c.get();
    }
  }
  return best;
}

// Ends the step however Step is left: a throw of any type must not leave the list unswept.
class DelayedCalls::StepScope {
 public:
  explicit StepScope(DelayedCalls& owner) : owner_(owner) { ++owner_.stepping_; }
  ~StepScope() {
    if (--owner_.stepping_ == 0) owner_.Sweep();
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  DelayedCalls& owner_;
};

void DelayedCalls::Step() {
  StepScope scope(*this);
  const double now = Time::TimeSinceStart();
  const int64_t frame = Time::FrameCount();
  while (Call* call = NextDue(now, frame)) {
    if (call->repeating) {
      // Rescheduled before the callback runs, so the callback sees it as still pending.
      const double next = call->due + call->period;
      if (call->period > 0.0 && next > call->due) {  // the due time could absorb the period
        call->due = next;
      } else {
        call->due = now;
        call->firstFrame = frame + 1;
      }
    } else {
      call->cancelled = true;
    }
    // The entry stays alive while its callback runs (sweeping waits for the Step to end), but
    // the callback may cancel it; a copy keeps the function's captures alive regardless.
    std::function<void()> fn = call->fn;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("Delayed call \"{0}\" failed: {1}", call->name, e.what());
    }
  }
}

void DelayedCalls::Clear() {
  for (auto& c : calls_)
    c->cancelled = true;
  Sweep();
}

void DelayedCalls::Sweep() {
  if (stepping_ > 0) return;
  std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

}  // namespace engine
