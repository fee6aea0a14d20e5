/*
 * Checks how tasks settle, how they hand results to the main thread and how routines await them. A
 * completion source settles its task, sometimes from a worker thread; Then callbacks wait in the
 * main thread dispatcher, and awaiting routines continue when the frame is stepped. Most tests
 * therefore settle a source, step or drain, and then look at what was recorded. The scheduler,
 * dispatcher and clock are shared globals, which the fixture clears between tests.
 */
#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/task_executor.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// A power of two, so adding up frame times gives no rounding error and frame counts can be
// compared exactly.
constexpr float kStep = 1.0f / 64.0f;

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    MainThreadDispatcher::Main().Clear();
  }
  void TearDown() override {
    // Routines go first: clearing them can settle tasks, as it cancels a running Delay, and that
    // may post callbacks which the next line then discards.
    RoutineScheduler::Main().Clear();
    MainThreadDispatcher::Main().Clear();
    Time::Reset();
  }
  // One frame in the frame loop's order: routines, then the dispatcher.
  static void StepFrame() {
    // Time moves on first so that routines stepped in this frame see the new time.
    Time::BeginFrame(kStep);
    RoutineScheduler::Main().Step();
    MainThreadDispatcher::Main().Drain();
  }
};

// Unrelated to the engine's own task errors, so catching it proves that the original exception was
// rethrown with its type intact.
struct CustomError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

TEST_F(TaskTest, SettlesOnceWithTheFirstOutcome) {
  struct Case {
    const char* name;
    std::function<void(TaskCompletionSource<int>&)> settle;
    TaskStatus status;
    std::string message;
    bool hasException;
  };
  // A fault given as text has no exception object, while a fault given as an exception takes its
  // message from what().
  const Case cases[] = {
      {"result", [](auto& s) { s.SetResult(7); }, TaskStatus::Completed, "", false},
      {"fault message", [](auto& s) { s.SetFault("no network"); }, TaskStatus::Faulted,
       "no network", false},
      {"fault exception",
       [](auto& s) { s.SetFault(std::make_exception_ptr(CustomError("bad data"))); },
       TaskStatus::Faulted, "bad data", true},
      {"cancelled", [](auto& s) { s.SetCancelled(); }, TaskStatus::Cancelled, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_TRUE(task.IsPending());
    // Reading the result too early throws at once instead of blocking.
    EXPECT_THROW(task.Result(), std::logic_error);
    c.settle(source);
    EXPECT_EQ(task.Status(), c.status);
    // Later attempts to settle return false and change neither the status nor the message.
    EXPECT_FALSE(source.SetResult(9));
    EXPECT_FALSE(source.SetCancelled());
    EXPECT_EQ(task.Status(), c.status);
    EXPECT_EQ(task.FaultMessage(), c.message);
    EXPECT_EQ(task.Exception() != nullptr, c.hasException);
    // Result() returns the value or throws: the stored exception if there is one, TaskFaultedError
    // for a text fault, TaskCancelledError for a cancelled task.
    switch (c.status) {
      case TaskStatus::Completed:
        EXPECT_EQ(task.Result(), 7);
        break;
      case TaskStatus::Faulted:
        if (c.hasException) {
          EXPECT_THROW(task.Result(), CustomError);
        } else {
          EXPECT_THROW(task.Result(), TaskFaultedError);
        }
        break;
      default:
        EXPECT_THROW(task.Result(), TaskCancelledError);
    }
  }
}

TEST_F(TaskTest, ThenRunsOnTheMainThreadAtTheNextDrain) {
  const std::thread::id mainThread = std::this_thread::get_id();
  TaskCompletionSource<std::string> source;
  std::vector<std::string> seen;
  std::thread::id ranOn;
  source.GetTask().Then([&](const Task<std::string>& t) {
    seen.push_back(t.Result());
    ranOn = std::this_thread::get_id();
  });
  // The worker settles a copy of the source, and copies share one task. Joining before `seen` is
  // read rules out a race.
  std::thread worker([source]() mutable { source.SetResult("loaded"); });
  worker.join();
  EXPECT_TRUE(seen.empty());  // posted, not run on the worker
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded"}));
  EXPECT_EQ(ranOn, mainThread);
  // Already settled: still posted rather than run inline.
  source.GetTask().Then([&](const Task<std::string>&) { seen.push_back("late"); });
  EXPECT_EQ(seen.size(), 1u);
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(seen.back(), "late");
}

struct AwaitLog {
  std::vector<std::string> lines;
  std::thread::id resumedOn;
};

// The task is a by-value parameter, so it lives in the coroutine frame across the suspension. The
// log is only pointed to and must outlive the routine.
Routine AwaitValue(Task<int> task, AwaitLog* log) {
  int value = co_await task;
  log->resumedOn = std::this_thread::get_id();
  log->lines.push_back("value " + std::to_string(value));
}

TEST_F(TaskTest, AwaitingATaskCompletedOnAWorkerResumesOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  TaskCompletionSource<int> source;
  AwaitLog log;
  RoutineId id = RoutineScheduler::Main().Start({}, AwaitValue(source.GetTask(), &log));
  StepFrame();
  EXPECT_TRUE(log.lines.empty());
  std::thread worker([source]() mutable { source.SetResult(42); });
  worker.join();
  EXPECT_TRUE(log.lines.empty());
  // One frame is enough to resume the routine and run it to its end, after which its id no longer
  // counts as running.
  StepFrame();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"value 42"}));
  EXPECT_EQ(log.resumedOn, mainThread);
  EXPECT_FALSE(RoutineScheduler::Main().IsRunning(id));

  // An already settled task does not suspend.
  AwaitLog now;
  // No frame is stepped before the check, so Start itself must run the body up to its first real
  // suspension, here to the end.
  RoutineScheduler::Main().Start({}, AwaitValue(FromResult(5), &now));
  EXPECT_EQ(now.lines, (std::vector<std::string>{"value 5"}));
}

Routine AwaitFailing(Task<void> task, AwaitLog* log) {
  // Settled waits for the outcome without throwing, so the routine can inspect it first. Awaiting
  // the same task again below is what raises the error.
  Task<void> settled = co_await Settled(task);
  log->lines.push_back(settled.IsCancelled() ? "settled cancelled" : "settled faulted");
  try {
    co_await task;
    // Reached only if the await fails to throw; the extra line would then break the comparison.
    log->lines.push_back("no throw");
  } catch (const TaskCancelledError& e) {
    log->lines.push_back(std::string("cancelled: ") + e.what());
  } catch (const TaskFaultedError& e) {
    log->lines.push_back(std::string("faulted: ") + e.what());
  } catch (const CustomError& e) {
    log->lines.push_back(std::string("custom: ") + e.what());
  }
}

TEST_F(TaskTest, AwaitingFaultedOrCancelledTasksThrowsAfterSettled) {
  struct Case {
    std::function<void(TaskCompletionSource<void>&)> settle;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {[](auto& s) { s.SetCancelled(); }, {"settled cancelled", "cancelled: Task was cancelled"}},
      {[](auto& s) { s.SetFault("timed out"); }, {"settled faulted", "faulted: timed out"}},
      {[](auto& s) { s.SetFault(std::make_exception_ptr(CustomError("corrupt"))); },
       {"settled faulted", "custom: corrupt"}},
  };
  for (const Case& c : cases) {
    TaskCompletionSource<void> source;
    AwaitLog log;
    RoutineScheduler::Main().Start({}, AwaitFailing(source.GetTask(), &log));
    StepFrame();
    c.settle(source);
    StepFrame();
    EXPECT_EQ(log.lines, c.expected);
  }
}

TEST_F(TaskTest, WhenAllKeepsInputOrderAndReportsTheFirstFault) {
  TaskCompletionSource<int> a, b, c;
  Task<std::vector<int>> all = WhenAll(std::vector{a.GetTask(), b.GetTask(), c.GetTask()});
  // Settled in the order c, a, b, yet the result must be {1, 2, 3}: values follow the input order,
  // not the order of completion.
  c.SetResult(3);
  a.SetResult(1);
  EXPECT_TRUE(all.IsPending());
  b.SetResult(2);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  TaskCompletionSource<void> x, y, z;
  Task<void> mixed = WhenAll(std::vector{x.GetTask(), y.GetTask(), z.GetTask()});
  x.SetCancelled();
  // z faults before y in time, but y stands earlier in the input, so y's message is the one
  // reported. The fault also outranks x's cancellation.
  z.SetFault("second");
  EXPECT_TRUE(mixed.IsPending());  // waits for every input
  y.SetFault("first");
  EXPECT_TRUE(mixed.IsFaulted());
  EXPECT_EQ(mixed.FaultMessage(), "first");

  TaskCompletionSource<void> p, q;
  Task<void> cancelled = WhenAll(std::vector{p.GetTask(), q.GetTask()});
  p.SetResult();
  // With no fault among the inputs, one cancellation is enough to cancel the whole, even though p
  // succeeded.
  q.SetCancelled();
  EXPECT_TRUE(cancelled.IsCancelled());

  // With nothing to wait for, the combined task is complete at once.
  EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompleted());
}

TEST_F(TaskTest, DelayCompletesOnTheMainThreadAfterScaledSeconds) {
  Time::SetTimeScale(0.5f);
  int completedAt = -1;
  int frame = 0;
  Task<void> delay = Delay(0.125f);
  delay.Then([&](const Task<void>& t) {
    EXPECT_TRUE(t.IsCompleted());
    completedAt = frame;
  });
  // The limit of 100 frames turns a delay that never ends into a failed check instead of a hang.
  while (completedAt < 0 && frame < 100) {
    ++frame;
    StepFrame();
  }
  // At half speed each frame adds 1/128 scaled second, so 0.125 s takes 0.125 * 128 = 16 frames.
  // The callback runs in the same frame because the dispatcher drains after the routines.
  EXPECT_EQ(completedAt, 16);

  Task<void> dropped = Delay(1.0f);
  // Clearing the scheduler cancels the pending delay, so nobody is left waiting on a task that
  // cannot finish.
  RoutineScheduler::Main().Clear();
  EXPECT_TRUE(dropped.IsCancelled());
}

TEST_F(TaskTest, RunOnCompletesOrFaultsFromTheExecutor) {
  InlineExecutor inline_executor;
  // The inline executor runs the job inside RunOn, so the result can be read on the next line
  // without a drain.
  Task<int> value = RunOn(inline_executor, [] { return 6 * 7; });
  EXPECT_EQ(value.Result(), 42);
  // The job's exception is stored in the task instead of escaping from RunOn, and comes out later
  // with its own type.
  Task<void> thrown = RunOn(inline_executor, [] { throw CustomError("disk full"); });
  EXPECT_TRUE(thrown.IsFaulted());
  EXPECT_EQ(thrown.FaultMessage(), "disk full");
  EXPECT_THROW(thrown.ThrowIfNotCompleted(), CustomError);

  std::vector<Task<std::thread::id>> ids;
  {
    // The inner scope ends the pool's life before the results are read. Its destructor finishes
    // the queue, so WhenAll finds all eight tasks settled.
    ThreadPoolExecutor pool(2);
    EXPECT_EQ(pool.ThreadCount(), 2u);
    for (int i = 0; i < 8; ++i)
      ids.push_back(RunOn(pool, [] { return std::this_thread::get_id(); }));
  }  // joining finishes every queued job
  Task<std::vector<std::thread::id>> all = WhenAll(ids);
  ASSERT_TRUE(all.IsCompleted());
  for (const auto& id : all.Result())
    EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(TaskTest, DispatcherRunsEarlierPostsInOrderAndDefersPostsMadeWhileDraining) {
  LogCapture log;
  MainThreadDispatcher& d = MainThreadDispatcher::Main();
  std::vector<std::string> order;
  // The nested post happens while draining, so "c" has to wait for the second Drain.
  d.Post([&] {
    order.push_back("a");
    d.Post([&] { order.push_back("c"); });
  });
  // The throwing job is logged, still counts towards the three that ran, and does not stop "b"
  // behind it.
  d.Post([] { throw std::runtime_error("broken job"); });
  std::thread worker([&] { d.Post([&] { order.push_back("b"); }); });
  // Joining here guarantees that "b" is queued after the first two jobs and before the drain.
  worker.join();
  EXPECT_EQ(d.Drain(), 3u);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Main thread job failed: broken job"));
  EXPECT_EQ(d.PendingCount(), 1u);
  EXPECT_EQ(d.Drain(), 1u);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace engine
