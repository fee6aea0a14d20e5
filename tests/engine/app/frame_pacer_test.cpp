#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;

// A clock that moves only when the pacer sleeps or the test spends time on a frame.
struct FakeTime {
  Clock::time_point now{};
  std::vector<Clock::time_point> wakes;
  FramePacer::TimeSource Source() {
    return {[this] { return now; },
            [this](Clock::time_point t) {
              wakes.push_back(t);
              if (t > now) now = t;
            }};
  }
};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

TEST(FramePacerTest, AReportedRefreshCapsTheRateAndUnknownKeepsTheAskedOne) {
  struct Case {
    int asked, refresh, paced;
  } const cases[] = {{120, 60, 60}, {120, 0, 120}, {120, 144, 120}, {30, 60, 30}, {120, -1, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.asked << " fps on " << c.refresh << " Hz");
    FakeTime time;
    FramePacer pacer(FramePacer::Mode::Realtime, time.Source());
    pacer.SetRefreshRate(c.refresh);
    EXPECT_EQ(pacer.PacedRate(c.asked), c.paced);
    pacer.NextFrame(c.asked);
    const Clock::time_point start = time.now;
    for (int i = 0; i < 10; ++i) {
      time.now += microseconds(2000);  // the frame's own work, well inside a period
      const float delta = pacer.NextFrame(c.asked);
      EXPECT_NEAR(delta, 1.0f / static_cast<float>(c.paced), 1e-4f);
    }
    EXPECT_NEAR(Ms(time.now - start), 10 * 1000.0 / c.paced, 0.01);
  }
}

TEST(FramePacerTest, FollowsARefreshChangeAndAFixedRunStepsTheCappedPeriod) {
  FakeTime time;
  FramePacer pacer(FramePacer::Mode::Realtime, time.Source());
  pacer.SetRefreshRate(60);
  pacer.NextFrame(120);
  EXPECT_NEAR(pacer.NextFrame(120), 1.0f / 60, 1e-4f);
  pacer.SetRefreshRate(0);  // the window moved to a display that does not say
  pacer.NextFrame(120);     // the schedule set at 60 Hz runs out once
  EXPECT_NEAR(pacer.NextFrame(120), 1.0f / 120, 1e-4f);

  FakeTime fixedTime;
  FramePacer fixed(FramePacer::Mode::Fixed, fixedTime.Source());
  fixed.SetRefreshRate(50);
  EXPECT_FLOAT_EQ(fixed.NextFrame(120), 1.0f / 50);
  EXPECT_FLOAT_EQ(fixed.NextFrame(120), 1.0f / 50);
  EXPECT_NEAR(Ms(fixedTime.now - Clock::time_point{}), 20.0, 0.01);
}

TEST(FramePacerTest, ALateFrameDoesNotRushAndTheDeltaIsClamped) {
  FakeTime time;
  FramePacer pacer(FramePacer::Mode::Realtime, time.Source());
  pacer.SetRefreshRate(60);
  pacer.NextFrame(120);
  time.now += std::chrono::milliseconds(500);  // a stall
  EXPECT_FLOAT_EQ(pacer.NextFrame(120), FramePacer::kMaxDelta);
  EXPECT_TRUE(time.wakes.empty());
  const Clock::time_point after = time.now;
  EXPECT_NEAR(pacer.NextFrame(120), 1.0f / 60, 1e-4f);  // a full period, no burst of frames
  EXPECT_NEAR(Ms(time.now - after), 1000.0 / 60, 0.01);
}

}  // namespace
}  // namespace engine
