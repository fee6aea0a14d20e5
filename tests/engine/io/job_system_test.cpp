/*
 * Drives a job system both on real worker threads and in its synchronous mode, and checks the
 * promises callers build on: an item runs exactly once, worker indices stay below WorkerCount, and
 * a throwing item stops neither its neighbours nor later jobs. A typical test schedules a lambda
 * that captures local state by reference, waits for the job, and only then reads that state.
 * RunRecord holds atomic counters because items of one job may run on several threads at once. The
 * last test changes the process-wide system, so it ends by configuring the default worker count
 * again for whatever runs after it.
 */
#include "engine/io/job_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// Counts how often each item ran and checks every worker index it was given.
struct RunRecord {
  // The vector gets its final size here because atomics can be neither copied nor moved, so it
  // could not grow later.
  explicit RunRecord(size_t items) : runs(items) {}
  std::vector<std::atomic<int>> runs;
  std::atomic<bool> badWorker{false};
  // ASSERT_EQ leaves only this function, at the first wrong item; the calling test carries on with
  // its next statement.
  void Check(size_t expectedRuns) const {
    for (size_t i = 0; i < runs.size(); ++i)
      ASSERT_EQ(runs[i].load(), expectedRuns) << "item " << i;
  }
};

TEST(JobSystemTest, EveryItemRunsOnceOnAValidWorker) {
  struct Case {
    size_t workers;
    bool synchronous;
  };
  // The synchronous case asks for 4 workers but must report 1.
  for (const Case pool : {Case{1, false}, Case{3, false}, Case{8, false}, Case{4, true}}) {
    JobSystem jobs(pool.workers, pool.synchronous);
    EXPECT_EQ(jobs.WorkerCount(), pool.synchronous ? 1u : pool.workers);
    for (size_t items : {0u, 1u, 7u, 1000u}) {
      // The sizes include the edges: 7 items do not divide evenly into batches of 3, 5000 is
      // larger than every item count, and a batch or item count of 0 must still give a job that
      // completes.
      for (size_t batch : {0u, 1u, 3u, 64u, 5000u}) {
        RunRecord record(items);
        JobHandle job = jobs.Schedule(
            items,
            [&](size_t item, size_t worker) {
              record.runs[item]++;
              // Workers only raise a flag; the expectation itself is checked once, on the test's
              // thread, after the job is done.
              if (worker >= jobs.WorkerCount()) record.badWorker = true;
            },
            batch);
        jobs.Complete(job);
        EXPECT_TRUE(jobs.IsCompleted(job));
        EXPECT_FALSE(jobs.HasFailed(job));
        record.Check(1);
        EXPECT_FALSE(record.badWorker) << pool.workers << " workers, " << items << " items";
      }
    }
  }
}

// Per-worker scratch gives the same results as running everything inline.
TEST(JobSystemTest, ParallelResultsEqualSynchronousResults) {
  constexpr size_t kItems = 500;
  auto run = [](JobSystem& jobs) {
    std::vector<double> results(kItems);
    // One buffer per worker index needs no lock only as long as two items running at the same time
    // never get the same index. Breaking that rule would corrupt the sums.
    std::vector<std::vector<double>> scratch(jobs.WorkerCount());
    jobs.Complete(jobs.Schedule(
        kItems,
        [&](size_t item, size_t worker) {
          std::vector<double>& s = scratch[worker];
          // Resets both length and contents, so nothing from the previous item on this worker
          // leaks in. Lengths run from 1 to 17; item 20 gets 20 % 17 + 1 = 4 entries.
          s.assign(item % 17 + 1, 0.0);
          for (size_t k = 0; k < s.size(); ++k)
            s[k] = std::sin(double(item * 31 + k));
          double sum = 0;
          for (double v : s)
            sum += v;
          // Each item writes only its own slot, so the order in which items finish cannot change
          // the result.
          results[item] = sum;
        },
        4));
    return results;
  };
  JobSystem inline_(1, true);
  JobSystem pool(6);
  // Exact comparison of doubles works because each sum is added up within one item, in the same
  // order in both modes.
  EXPECT_EQ(run(pool), run(inline_));
}

TEST(JobSystemTest, ThrowingItemsAreLoggedOnceAndTheJobCompletes) {
  for (const bool synchronous : {false, true}) {
    JobSystem jobs(4, synchronous);
    LogCapture log;
    RunRecord record(100);
    JobHandle job = jobs.Schedule(
        100,
        [&](size_t item, size_t) {
          record.runs[item]++;
          // Items 3, 13, up to 93 throw a standard exception and item 50 throws an int, so 11
          // items fail in two different ways, yet one log line is expected for the whole job.
          if (item % 10 == 3) throw std::runtime_error("bad item");
          if (item == 50) throw 7;
        },
        3);
    jobs.Complete(job);
    EXPECT_TRUE(jobs.IsCompleted(job));
    EXPECT_TRUE(jobs.HasFailed(job));
    record.Check(1);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    const std::string line = log.Texts(LogLevel::Error)[0];
    // With several workers, timing decides which failure is logged, so either text is accepted.
    EXPECT_TRUE(line == "JobSystem: a job item failed: bad item" ||
                line == "JobSystem: a job item failed: unknown exception")
        << line;
    // The system is still usable.
    RunRecord next(10);
    jobs.Complete(jobs.Schedule(10, [&](size_t item, size_t) { next.runs[item]++; }));
    next.Check(1);
  }
}

TEST(JobSystemTest, PollingSeesTheJobFinishWithoutWaiting) {
  JobSystem jobs(2);
  std::atomic<bool> release{false};
  std::atomic<int> ran{0};
  JobHandle job = jobs.Schedule(4, [&](size_t, size_t) {
    // No item can finish before the flag is set, which makes the first poll below predictable.
    while (!release.load())
      std::this_thread::yield();
    ran++;
  });
  // An ASSERT here could return before release is set and leave the items spinning forever.
  EXPECT_FALSE(jobs.IsCompleted(job));  // held back until released
  release = true;
  while (!jobs.IsCompleted(job))
    std::this_thread::yield();
  EXPECT_EQ(ran.load(), 4);
  EXPECT_TRUE(jobs.IsCompleted(JobHandle()));
  jobs.Complete(JobHandle());  // an empty handle never blocks
}

TEST(JobSystemTest, SeveralJobsAndDestructionRunEverythingQueued) {
  // The records are declared outside the block so that they outlive the job system, whose
  // destructor still has to run the items of the third job.
  RunRecord a(300), b(300), c(50);
  {
    JobSystem jobs(3);
    JobHandle ja = jobs.Schedule(300, [&](size_t i, size_t) { a.runs[i]++; });
    JobHandle jb = jobs.Schedule(
        300, [&](size_t i, size_t) { b.runs[i]++; }, 7);
    jobs.Schedule(50, [&](size_t i, size_t) { c.runs[i]++; });  // never waited for
    // Waits in the opposite order of scheduling: completing the later job must not depend on the
    // earlier one having been waited for.
    jobs.Complete(jb);
    jobs.Complete(ja);
    a.Check(1);
    b.Check(1);
  }
  c.Check(1);
}

TEST(JobSystemTest, CapturedStateIsReleasedWhenTheJobCompletes) {
  JobSystem jobs(2);
  auto owned = std::make_shared<int>(5);
  std::weak_ptr<int> watch = owned;
  // Moving the pointer into the lambda makes the job the only owner of the int; the weak pointer
  // watches without keeping it alive.
  JobHandle job = jobs.Schedule(10, [keep = std::move(owned)](size_t, size_t) { (void)*keep; });
  jobs.Complete(job);
  // The handle is still in scope here, so the callable must be dropped on completion and not when
  // the handle goes away.
  EXPECT_TRUE(watch.expired());
}

TEST(JobSystemTest, MainSystemCanBeMadeSynchronousForTests) {
  JobSystem::ConfigureMain(1, true);
  EXPECT_TRUE(JobSystem::Main().IsSynchronous());
  int ran = 0;
  // A plain int is enough because the items run on this thread. It grows only for worker 0, so a
  // total of 5 also proves the index passed to every item.
  JobHandle job = JobSystem::Main().Schedule(5, [&](size_t, size_t worker) { ran += worker == 0; });
  EXPECT_EQ(ran, 5);  // inline, before Schedule returned
  EXPECT_TRUE(JobSystem::Main().IsCompleted(job));

  JobSystem::ConfigureMain(3, false);
  EXPECT_EQ(JobSystem::Main().WorkerCount(), 3u);
  EXPECT_FALSE(JobSystem::Main().IsSynchronous());
  JobSystem::ConfigureMain(JobSystem::DefaultWorkerCount(), false);
  // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
  EXPECT_EQ(JobSystem::Main().WorkerCount(),
            std::max<size_t>(1, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace engine
