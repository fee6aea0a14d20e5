#include "puzzle/geometry/dilute_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/job_system.h"

namespace {

using Veltrane::TesselonEngine::Jobs::DiluteJob;

// The plain definition: the largest byte in the clipped square window.
std::vector<uint8_t> Reference(const std::vector<uint8_t>& mask, int w, int h, int r) {
  std::vector<uint8_t> out(mask.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t best = 0;
      for (int v = std::max(0, y - r); v <= std::min(h - 1, y + r); ++v)
        for (int u = std::max(0, x - r); u <= std::min(w - 1, x + r); ++u)
          best = std::max(best, mask[static_cast<size_t>(v * w + u)]);
      out[static_cast<size_t>(y * w + x)] = best;
    }
  }
  return out;
}

// 11 x 7, not square so rows and columns cannot be swapped unnoticed: set bytes in three corners
// and on the edges, graded values (the largest must win, not the last), an empty corner.
std::vector<uint8_t> Fixture(int& w, int& h) {
  w = 11;
  h = 7;
  std::vector<uint8_t> mask(static_cast<size_t>(w * h), 0);
  auto at = [&](int x, int y) -> uint8_t& { return mask[static_cast<size_t>(y * w + x)]; };
  at(0, 0) = 255;
  at(10, 0) = 40;
  at(0, 6) = 90;
  at(5, 0) = 7;
  at(10, 3) = 200;
  at(4, 3) = 120;
  at(5, 3) = 60;
  at(6, 6) = 1;
  return mask;
}

TEST(DiluteJobTest, MatchesTheSerialReferenceForEveryWindowOnOneAndManyWorkers) {
  int w = 0;
  int h = 0;
  const std::vector<uint8_t> mask = Fixture(w, h);
  engine::JobSystem inlineJobs(1, true);
  engine::JobSystem threaded(4);
  // 0 copies; 1 and 2 reach past some edges; 3 and 5 make windows wider than the mask is high; 20
  // covers everything from everywhere.
  for (int radius : {0, 1, 2, 3, 5, 20}) {
    SCOPED_TRACE("radius " + std::to_string(radius));
    const std::vector<uint8_t> expected = Reference(mask, w, h, radius);
    for (engine::JobSystem* jobs : {&inlineJobs, &threaded}) {
      DiluteJob job;
      job.Init(mask, w, h, radius);
      jobs->Complete(job.Schedule(*jobs));
      EXPECT_EQ(job.Result(), expected);
      job.Dispose();
      EXPECT_TRUE(job.Result().empty());
    }
  }
  // A negative radius is a plain copy.
  DiluteJob job;
  job.Init(mask, w, h, -3);
  inlineJobs.Complete(job.Schedule(inlineJobs));
  EXPECT_EQ(job.Result(), mask);
}

TEST(DiluteJobTest, SingleRowColumnAndEmptyMasks) {
  engine::JobSystem jobs(1, true);
  struct Case {
    std::vector<uint8_t> mask;
    int w, h, radius;
  };
  const Case cases[] = {
      {{0, 0, 9, 0, 0, 0, 3}, 7, 1, 1},
      {{0, 0, 9, 0, 0, 0, 3}, 1, 7, 2},
      {{}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    DiluteJob job;
    job.Init(c.mask, c.w, c.h, c.radius);
    jobs.Complete(job.Schedule(jobs));
    EXPECT_EQ(job.Result(), Reference(c.mask, c.w, c.h, c.radius));
  }
}

TEST(DiluteJobTest, RefusesAMaskOfTheWrongLength) {
  engine::LogCapture log;
  engine::JobSystem jobs(1, true);
  DiluteJob job;
  const std::vector<uint8_t> mask(10, 1);
  job.Init(mask, 4, 3, 1);
  EXPECT_EQ(
      log.Texts(engine::LogLevel::Error),
      std::vector<std::string>{"Dilute job: a mask of 10 bytes is not 4 x 3; nothing to dilute"});
  jobs.Complete(job.Schedule(jobs));
  EXPECT_TRUE(job.Result().empty());
  EXPECT_THROW(job.Execute(0, 0), std::out_of_range);
}

}  // namespace
