#pragma once
// Named delayed and repeated calls, keyed by (owner, name). The frame loop calls Step once per
// frame after Time::BeginFrame. Main thread only.
//
// Timing, in scaled time (Time::TimeSinceStart):
// - Invoke(owner, name, delay, fn) runs fn in the first Step of a later frame where the scaled
//   time since it was scheduled is >= delay. A call is never run in the frame it was scheduled
//   in, so a call scheduled during Step runs at the earliest in the next Step.
// - InvokeRepeating first runs like Invoke(delay), then every `period` after the previous due
//   time; one long frame runs every repetition that fell inside it, in order, so a big step
//   gives the same calls as many small ones. A period <= 0 runs at most once per frame
//   instead; a positive period is raised to at least kMinPeriod, so a long frame cannot spin.
// - Within one Step, due calls run in due-time order; ties run in scheduling order.
// - Cancel(owner, name) drops every pending call of that name; a callback may cancel itself
//   or any other call, which then does not run again.
// - A callback that throws is logged; a repeating one keeps repeating.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class DelayedCalls {
 public:
  static constexpr double kMinPeriod = 1.0 / 1024.0;

  static DelayedCalls& Main();

  void Invoke(HandleId owner, std::string name, float delay, std::function<void()> fn);
  void InvokeRepeating(HandleId owner, std::string name, float delay, float period,
                       std::function<void()> fn);
  void Cancel(HandleId owner, const std::string& name);
  void CancelAll(HandleId owner);
  // Any pending call of the owner when `name` is empty.
  bool IsPending(HandleId owner, const std::string& name = {}) const;
  void Step();
  void Clear();

 private:
  class StepScope;
  struct Call {
    HandleId owner;
    std::string name;
    std::function<void()> fn;
    double due = 0.0;
    double period = 0.0;
    bool repeating = false;
    int64_t firstFrame = 0;  // earliest frame it may run in
    uint64_t order = 0;      // scheduling order, for ties
    bool cancelled = false;
  };
  void Schedule(HandleId owner, std::string name, float delay, float period, bool repeating,
                std::function<void()> fn);
  Call* NextDue(double now, int64_t frame) const;
  void Sweep();

  std::vector<std::unique_ptr<Call>> calls_;
  uint64_t nextOrder_ = 0;
  int stepping_ = 0;
};

}  // namespace engine
