/*
 * Runs coroutines frame by frame by polling predicates. Each started routine has a heap entry with
 * one context, shared with the routines it awaits. A suspending awaiter stores there the innermost
 * coroutine, a predicate and the frame number, and Step resumes that coroutine once the predicate
 * holds. User code run by these calls may call the scheduler again, so a stop first marks the
 * entry, a busy coroutine is destroyed only after it returns, and entries are erased when the
 * outermost call leaves.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/time.h"

namespace engine {

// A nested routine hands control straight back to its parent, after making it the leaf again. A
// started routine only sets the finished flag: its frame stays suspended so that Advance can read
// the exception before destroying it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    p.context->leaf = p.parent;
    return p.parent;
  }
  if (p.context != nullptr) p.context->finished = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Routine old(std::move(*this));
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {

void SuspendRoutine(Routine::Coro h, std::function<bool()> ready) {
  RoutineContext* c = h.promise().context;
  c->leaf = h;
  c->ready = std::move(ready);
  c->waitFrame = Time::FrameCount();
}

}  // namespace detail

detail::ConditionAwaiter NextFrame() {
  return {[] { return true; }};
}

detail::ConditionAwaiter WaitSeconds(float seconds) {
  // Scaled time up to a frame already includes that frame's delta, so the deadline is measured
  // from the frame the wait began in.
  double deadline = Time::TimeSinceStart() + static_cast<double>(seconds);
  return {[deadline] { return Time::TimeSinceStart() >= deadline; }};
}

detail::ConditionAwaiter WaitRealtime(float seconds) {
  double deadline = Time::RealtimeSinceStartup() + static_cast<double>(seconds);
  return {[deadline] { return Time::RealtimeSinceStartup() >= deadline; }};
}

void WaitFramesAwaiter::await_suspend(Routine::Coro h) {
  // The counter lives in the stored closure and drops once per poll: for frames = 3 the polls
  // leave 2, 1 and 0, and the third resumes.
  detail::SuspendRoutine(h, [left = frames]() mutable { return --left <= 0; });
}

WaitFramesAwaiter WaitFrames(int frames) {
  return {frames};
}

PredicateAwaiter WaitUntil(std::function<bool()> condition) {
  return {std::move(condition)};
}

PredicateAwaiter WaitWhile(std::function<bool()> condition) {
  return {[c = std::move(condition)] { return !c(); }};
}

// Sharing the parent's context makes a wait in the child land where Step looks. Returning the
// child's handle starts its body at once. The awaiter owns the child and lives in the parent's
// frame, so destroying the parent frees both.
std::coroutine_handle<> NestedRoutineAwaiter::await_suspend(Routine::Coro parent) {
  Routine::promise_type& p = child.handle_.promise();
  p.context = parent.promise().context;
  p.parent = parent;
  p.context->leaf = child.handle_;
  return child.handle_;
}

void NestedRoutineAwaiter::await_resume() {
  if (child && child.handle_.promise().exception) {
    std::rethrow_exception(child.handle_.promise().exception);
  }
}

RoutineScheduler& RoutineScheduler::Main() {
  // Constructed first so that it outlives the scheduler: frames destroyed at exit may still post
  // (a dropped Delay settles as cancelled and its continuations are queued).
  MainThreadDispatcher::Main();
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

RoutineId RoutineScheduler::Start(HandleId owner, Routine routine) {
  if (!routine) return {};
  auto entry = std::make_unique<Entry>();
  // The entry is heap-allocated, so this reference and the promise's context pointer survive a
  // growth of entries_ when the routine starts others.
  Entry& e = *entry;
  e.id = RoutineId{++nextId_};
  e.owner = owner;
  e.routine = std::move(routine);
  e.routine.handle_.promise().context = &e.context;
  e.context.leaf = e.routine.handle_;
  entries_.push_back(std::move(entry));
  const RoutineId id = e.id;  // the entry is gone after EndCall if it finished at once
  ++depth_;
  Advance(e);
  EndCall();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  Entry* e = Find(id);
  if (e == nullptr || e->stopped) return;
  e->stopped = true;
  if (e->busy) return;  // Advance destroys it once it suspends
  ++depth_;
  Destroy(*e);
  EndCall();
}

void RoutineScheduler::StopAll(HandleId owner) {
  ++depth_;
  // Index and fixed count, because destructors may append entries and reallocate the vector.
  // Routines they start for this owner lie past the count and keep running.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.owner != owner || e.stopped) continue;
    e.stopped = true;
    if (!e.busy) Destroy(e);
  }
  EndCall();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  const Entry* e = Find(id);
  return e != nullptr && !e->stopped && !e->context.finished;
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return !e->stopped && !e->context.finished;
  }));
}

void RoutineScheduler::Step() {
  ++depth_;
  const int64_t frame = Time::FrameCount();
  // Routines started during this Step are appended past `count` and wait for the next one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.context.finished || e.busy || !e.context.ready) continue;
    // A wait begun in frame 7 is first tested in frame 8.
    if (frame <= e.context.waitFrame) continue;
    e.busy = true;
    bool ready = e.context.ready();  // a predicate may stop this or other routines
    e.busy = false;
    if (e.stopped) {
      Destroy(e);
      continue;
    }
    if (ready) {
      // Cleared before resuming, since the routine may store its next predicate during Advance and
      // clearing afterwards would erase it.
      e.context.ready = nullptr;
      Advance(e);
    }
  }
  EndCall();
}

void RoutineScheduler::Clear() {
  ++depth_;
  // The size is read again on each pass, unlike in StopAll, so routines started by destructors
  // during the clear are stopped as well.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped && !e.routine) continue;
    e.stopped = true;
    if (!e.busy) Destroy(e);
  }
  EndCall();
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineId id) const {
  if (id.IsNull()) return nullptr;
  for (const auto& e : entries_) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

void RoutineScheduler::Advance(Entry& e) {
  e.busy = true;
  e.context.leaf.resume();
  e.busy = false;
  if (e.context.finished) {
    if (std::exception_ptr ex = e.routine.handle_.promise().exception) {
      try {
        std::rethrow_exception(ex);
      } catch (const std::exception& what) {
        Log::Error("Routine ended by an exception: {0}", what.what());
      } catch (...) {
        Log::Error("Routine ended by an exception");
      }
    }
    e.stopped = true;
  }
  if (e.stopped) Destroy(e);
}

void RoutineScheduler::Destroy(Entry& e) {
  e.context.ready = nullptr;
  // Moved out first: the frame's destructors may start or stop routines.
  Routine frame = std::move(e.routine);
}

void RoutineScheduler::EndCall() {
  // Erasing only at depth 0 keeps the outer loops' indexes and Entry references valid: a Stop
  // called from a routine inside Step goes from depth 1 to 2 and back, and erases nothing.
  if (--depth_ > 0) return;
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->routine && !e->busy; });
}

}  // namespace engine
