#pragma once
// Routines: frame-stepped C++20 coroutines owned by an object (identified by its HandleId).
//
//   Routine Blink(Image* image) {
//     for (;;) { image->enabled = !image->enabled; co_await WaitSeconds(0.25f); }
//   }
//   RoutineId id = RoutineScheduler::Main().Start(owner, Blink(image));
//
// Rules (the frame loop calls Time::BeginFrame, then RoutineScheduler::Step once per frame):
// - Start runs the routine synchronously up to its first suspension.
// - A wait begun during frame F is checked first in the Step of a later frame, so a routine
//   started or suspended during a Step is never resumed again in that same Step.
// - NextFrame() resumes in the next Step. WaitFrames(n) resumes after n Steps (n <= 0: no
//   suspension).
// - WaitSeconds(s) resumes in the first Step where the scaled time accumulated since the wait
//   began is >= s (s > 0 at time scale 0: not while it stays 0). WaitRealtime(s) does the same with
//   Time::RealtimeSinceStartup. Both suspend for at least one Step, even for s <= 0.
// - WaitUntil(pred) / WaitWhile(pred) test pred at the co_await (no suspension when already
//   satisfied), then once per Step.
// - `co_await OtherRoutine()` runs the nested routine inside this one, at once, and continues
//   when it returns; its exception is rethrown in the parent. Stopping the parent ends both.
// - An exception escaping a started routine is logged and ends that routine.
// - A routine that stops itself goes on to its next suspension and is destroyed there.
// - Stop/StopAll destroy the coroutine frames (locals' destructors run); a routine stopped
//   while it is running (itself, or a routine up its call chain) is destroyed as soon as it
//   suspends. A routine stopped during Step before its turn is not resumed.
// Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Routine;
class RoutineScheduler;

namespace detail {
// What the innermost suspended coroutine of one started routine is waiting for.
struct RoutineContext {
  std::coroutine_handle<> leaf;
  std::function<bool()> ready;  // called once per eligible Step; true resumes
  int64_t waitFrame = 0;        // frame in which the wait began
  bool finished = false;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    promise_type() = default;  // user-declared: keeps g++ 12 from aggregate-initialising it
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    detail::RoutineContext* context = nullptr;
    std::coroutine_handle<> parent;  // set while this routine runs nested in another
    std::exception_ptr exception;
  };
  using Coro = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  friend struct NestedRoutineAwaiter;
  explicit Routine(Coro h) : handle_(h) {}
  Coro handle_;
};

namespace detail {
// Records the wait of the suspending routine `h`; the scheduler resumes it once ready() holds.
void SuspendRoutine(Routine::Coro h, std::function<bool()> ready);

// An awaiter that always suspends and resumes when `ready` holds.
struct ConditionAwaiter {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Coro h) { SuspendRoutine(h, std::move(ready)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

detail::ConditionAwaiter NextFrame();
detail::ConditionAwaiter WaitSeconds(float seconds);
detail::ConditionAwaiter WaitRealtime(float seconds);

struct WaitFramesAwaiter {
  int frames;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(Routine::Coro h);
  void await_resume() const noexcept {}
};
WaitFramesAwaiter WaitFrames(int frames);

struct PredicateAwaiter {
  std::function<bool()> done;
  bool await_ready() const { return !done || done(); }  // empty: satisfied
  void await_suspend(Routine::Coro h) { detail::SuspendRoutine(h, std::move(done)); }
  void await_resume() const noexcept {}
};
PredicateAwaiter WaitUntil(std::function<bool()> condition);
PredicateAwaiter WaitWhile(std::function<bool()> condition);

struct NestedRoutineAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  std::coroutine_handle<> await_suspend(Routine::Coro parent);
  void await_resume();
};
inline NestedRoutineAwaiter operator co_await(Routine&& child) {
  return {std::move(child)};
}

struct RoutineId {
  uint64_t value = 0;
  constexpr bool IsNull() const { return value == 0; }
  constexpr bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler {
 public:
  static RoutineScheduler& Main();

  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Null id for an empty routine. The returned id may already be finished.
  RoutineId Start(HandleId owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(HandleId owner);
  bool IsRunning(RoutineId id) const;
  size_t RunningCount() const;
  void Step();
  void Clear();  // stops every routine (tests, shutdown)

 private:
  struct Entry {
    RoutineId id;
    HandleId owner;
    Routine routine;
    detail::RoutineContext context;
    bool busy = false;  // running or being tested; destruction waits until it returns
    bool stopped = false;
  };
  Entry* Find(RoutineId id) const;
  void Advance(Entry& e);  // resumes and handles finishing or a stop made meanwhile
  void Destroy(Entry& e);
  void EndCall();  // leaves a guarded call; sweeps dead entries at the outermost one

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 0;
  int depth_ = 0;  // nested scheduler calls that may be walking entries_
};

}  // namespace engine
