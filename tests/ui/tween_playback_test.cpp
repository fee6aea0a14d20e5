// The playback rules every tween kind shares, driven through ValueTween (it reports what it
// applies, so the tests see both the progress and the value).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/format.h"
#include "tween_fixture.h"
#include "ui/tween_value.h"

namespace Veltrane::TesselonEngine::Tween {
namespace {

using testing::TweenSceneTest;

// Records what the probe tweens report, progress and value in separate lists. Probes made in one
// test write to the same lists, so a test that runs several cases destroys the old probe and
// clears the lists between them.
class PlaybackTest : public TweenSceneTest {
 protected:
  // A ValueTween from 10 to 20 over 0.25 s (16 frames, each 1/16 of the play, exact in float).
  ValueTween* Make(RepeatType repeat = RepeatType::NONE) {
    auto* tween = Object("probe")->AddComponent<ValueTween>();
    tween->from = 10.0f;
    tween->to = 20.0f;
    tween->playbackTime = 0.25f;
    tween->repeat = repeat;
    tween->_onProgress.AddListener([this](float r) { progress.push_back(r); });
    tween->_onValue.AddListener([this](float v) { values.push_back(v); });
    return tween;
  }
  void ClearLog() {
    progress.clear();
    values.clear();
  }

  std::vector<float> progress;
  std::vector<float> values;
};

TEST_F(PlaybackTest, ForwardPlayRunsFromFromToToAndStops) {
  ValueTween* tween = Make();
  tween->PlayForward(true);
  EXPECT_TRUE(tween->isPlaying());
  ASSERT_EQ(progress, std::vector<float>{0.0f});  // the start is applied at once
  EXPECT_EQ(values, std::vector<float>{10.0f});
  // Half of the 16 frames: 10 + 0.5 * 10 = 15.
  Frames(8);
  EXPECT_EQ(tween->value(), 0.5f);
  EXPECT_EQ(values.back(), 15.0f);
  Frames(8);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(tween->value(), 1.0f);
  EXPECT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(values.back(), 20.0f);
  // One report from the start of the play and one from each of its 16 frames.
  EXPECT_EQ(progress.size(), 17u);
  Frames(4);  // idle: nothing more
  EXPECT_EQ(progress.size(), 17u);
}

TEST_F(PlaybackTest, BackwardPlayReportsFallingProgressFromToToFrom) {
  ValueTween* tween = Make();
  tween->PlayBackward(true);
  EXPECT_EQ(tween->playbackDirection, PlaybackDirection::BACKWARD);
  EXPECT_EQ(progress, std::vector<float>{1.0f});  // value 0 backward: at `to`
  EXPECT_EQ(values, std::vector<float>{20.0f});
  // The value runs up from 0 in both directions; backward, the reported progress is 1 minus it.
  // After four frames the value is 0.25, the progress 0.75 and the result 10 + 7.5 = 17.5.
  Frames(4);
  EXPECT_EQ(progress.back(), 0.75f);
  EXPECT_EQ(values.back(), 17.5f);
  Frames(12);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(progress.back(), 0.0f);
  EXPECT_EQ(values.back(), 10.0f);
}

// Starting a play without reset flips an unfinished value (same visual position) and turns a
// finished one (1) into 0; with reset it is always 0; 0 stays 0.
TEST_F(PlaybackTest, StartingAPlayFlipsOrResetsTheValue) {
  struct Case {
    const char* name;
    bool firstForward;
    int firstFrames;  // of 16
    bool secondForward;
    bool reset;
    float wantValue;
    float wantApplied;
  };
  // Four frames bring the value to 0.25, which flips to 0.75. Played forward that gives 17.5;
  // played backward the progress is 0.25, which gives 12.5. Restarting in the same direction flips
  // as well, so there the position jumps from 12.5 to 17.5.
  const Case cases[] = {
      {"forward after finished backward", false, 16, true, false, 0.0f, 10.0f},
      {"forward after unfinished backward", false, 4, true, false, 0.75f, 17.5f},
      {"backward after unfinished forward", true, 4, false, false, 0.75f, 12.5f},
      {"same direction twice flips too", true, 4, true, false, 0.75f, 17.5f},
      {"reset starts over", false, 4, true, true, 0.0f, 10.0f},
      {"zero stays zero", true, 0, false, false, 0.0f, 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueTween* tween = Make();
    if (c.firstForward) {
      tween->PlayForward(true);
    } else {
      tween->PlayBackward(true);
    }
    // Zero frames leaves the value at 0, which the last case needs.
    Frames(c.firstFrames);
    if (c.secondForward) {
      tween->PlayForward(c.reset);
    } else {
      tween->PlayBackward(c.reset);
    }
    EXPECT_EQ(tween->value(), c.wantValue);
    EXPECT_EQ(values.back(), c.wantApplied);
    EXPECT_TRUE(tween->isPlaying());
    // A frame runs after Destroy so the old probe is gone before the next case starts, and the
    // lists are cleared last to drop whatever it still reported.
    engine::Destroy(tween->GetGameObject());
    Frames(1);
    ClearLog();
  }
}

TEST_F(PlaybackTest, ToggleReversesTheLastDirection) {
  ValueTween* tween = Make();
  tween->PlayForward(true);
  Frames(4);
  // Forward at 0.25 becomes backward at 0.75, so the progress stays at 0.25 and the object does
  // not jump.
  tween->Toggle(false);
  EXPECT_EQ(tween->playbackDirection, PlaybackDirection::BACKWARD);
  EXPECT_EQ(tween->value(), 0.75f);
  EXPECT_EQ(values.back(), 12.5f);  // unchanged position
  // With reset the position is not kept: forward from 0 is back at 10.
  tween->Toggle(true);
  EXPECT_EQ(tween->playbackDirection, PlaybackDirection::FORWARD);
  EXPECT_EQ(values.back(), 10.0f);
}

// At the end of a play: the end value, then (with repetition) the restart's first value, all in
// the frame that reached 1.
TEST_F(PlaybackTest, RepeatModesRestartInTheSameFrame) {
  struct Case {
    const char* name;
    RepeatType repeat;
    bool forward;
    std::vector<float> lastFrameProgress;
    PlaybackDirection directionAfter;
    bool playingAfter;
  };
  // Zero-to-one keeps its direction, so the restart jumps to the opposite end: 1 then 0 forward, 0
  // then 1 backward. Ping-pong turns round, and value 0 in the new direction is the end just
  // reached, so the same progress is reported twice.
  const Case cases[] = {
      {"none forward", RepeatType::NONE, true, {1.0f}, PlaybackDirection::FORWARD, false},
      {"zero-to-one forward",
       RepeatType::ZERO_TO_ONE,
       true,
       {1.0f, 0.0f},
       PlaybackDirection::FORWARD,
       true},
      {"zero-to-one backward",
       RepeatType::ZERO_TO_ONE,
       false,
       {0.0f, 1.0f},
       PlaybackDirection::BACKWARD,
       true},
      {"ping-pong forward",
       RepeatType::PING_PONG,
       true,
       {1.0f, 1.0f},
       PlaybackDirection::BACKWARD,
       true},
      {"ping-pong backward",
       RepeatType::PING_PONG,
       false,
       {0.0f, 0.0f},
       PlaybackDirection::FORWARD,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ValueTween* tween = Make(c.repeat);
    if (c.forward) {
      tween->PlayForward(true);
    } else {
      tween->PlayBackward(true);
    }
    // Stops one frame short of the end and clears the lists, so what follows holds the reports of
    // the final frame alone.
    Frames(15);
    ClearLog();
    Frames(1);
    EXPECT_EQ(progress, c.lastFrameProgress);
    EXPECT_EQ(tween->playbackDirection, c.directionAfter);
    EXPECT_EQ(tween->isPlaying(), c.playingAfter);
    // A play without repetition keeps its value at 1, so the zero is checked just for the modes
    // that restart.
    if (c.playingAfter) {
      EXPECT_EQ(tween->value(), 0.0f);
    }
    engine::Destroy(tween->GetGameObject());
    Frames(1);
    ClearLog();
  }
}

TEST_F(PlaybackTest, PingPongAlternatesEndlessly) {
  ValueTween* tween = Make(RepeatType::PING_PONG);
  tween->PlayForward(true);
  std::vector<float> ends;
  // Added after the play has started, so the first 10 is not recorded. Comparing for equality
  // works because the steps of 10/16 = 0.625 are exact in float.
  tween->_onValue.AddListener([&](float v) {
    if (v == 10.0f || v == 20.0f) ends.push_back(v);
  });
  // Four passes of 16 frames: forward, backward, forward, backward.
  Frames(16 * 4);
  // The values at 10 and 20 met on the way: each end twice (end, then the restart's start).
  EXPECT_EQ(ends, (std::vector<float>{20, 20, 10, 10, 20, 20, 10, 10}));
  EXPECT_TRUE(tween->isPlaying());
}

TEST_F(PlaybackTest, ZeroOrNegativeLengthFinishesInTheFirstFrame) {
  struct Case {
    float playbackTime;
    float timeScale;
  };
  // In the last case the frame's time and the length are both zero, where a plain division would
  // give 0/0 and no finished play. The play has to end there too.
  for (Case c : {Case{0.0f, 1.0f}, Case{-1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(engine::Format("time {0} scale {1}", c.playbackTime, c.timeScale));
    engine::Time::SetTimeScale(c.timeScale);
    ValueTween* tween = Make();
    tween->playbackTime = c.playbackTime;
    tween->PlayForward(true);
    // The start is applied by PlayForward itself, so even a play without length reports both ends,
    // 10 and then 20.
    EXPECT_EQ(values, std::vector<float>{10.0f});
    Frames(1);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_EQ(values, (std::vector<float>{10.0f, 20.0f}));
    engine::Destroy(tween->GetGameObject());
    Frames(1);
    ClearLog();
  }
}

TEST_F(PlaybackTest, EventsRunInOrderBeforeTheValueIsApplied) {
  ValueTween* tween = Object("probe")->AddComponent<ValueTween>();
  std::vector<std::string> log;
  tween->onProgress.AddListener(
      [&](float r) { log.push_back(engine::Format("onProgress {0}", r)); });
  tween->_onProgress.AddListener(
      [&](float r) { log.push_back(engine::Format("_onProgress {0}", r)); });
  tween->onValue.AddListener([&](float v) { log.push_back(engine::Format("onValue {0}", v)); });
  tween->_onValue.AddListener([&](float v) { log.push_back(engine::Format("_onValue {0}", v)); });
  tween->from = 2.0f;
  tween->to = 4.0f;
  // Starting is enough to raise the events, without a frame. Backward from value 0 is progress 1,
  // which maps to `to`, 4. Both progress events come before the value events, and in each pair the
  // name without the underscore comes first.
  tween->PlayBackward(true);
  EXPECT_EQ(log,
            (std::vector<std::string>{"onProgress 1", "_onProgress 1", "onValue 4", "_onValue 4"}));
}

TEST_F(PlaybackTest, ProgressAppliesWithoutMovingThePlay) {
  ValueTween* tween = Make();
  // Snapping an idle tween to a state leaves it idle, its value and direction untouched.
  tween->Progress(1.0f, PlaybackDirection::FORWARD);
  EXPECT_EQ(values.back(), 20.0f);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(tween->value(), 0.0f);
  tween->PlayBackward(true);
  Frames(4);
  // Shows the start of the tween while the play stands at 0.25 backward; value and direction are
  // those of the play, not of this call.
  tween->Progress(0.0f, PlaybackDirection::FORWARD);
  EXPECT_EQ(values.back(), 10.0f);
  EXPECT_EQ(progress.back(), 0.0f);
  EXPECT_TRUE(tween->isPlaying());  // below 1: still running
  EXPECT_EQ(tween->value(), 0.25f);
  EXPECT_EQ(tween->playbackDirection, PlaybackDirection::BACKWARD);
  tween->Progress(1.0f, PlaybackDirection::FORWARD);
  EXPECT_FALSE(tween->isPlaying());  // 1 ends the running play
  // AtProgress: no events, the current direction.
  ClearLog();
  // The value is still reported because that event is how a ValueTween applies its result; the
  // progress events stay silent. At 0.5 the current direction makes no difference, as both give
  // 15.
  tween->AtProgress(0.5f);
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(values, std::vector<float>{15.0f});
}

TEST_F(PlaybackTest, ProgressOneRestartsARepeatingTween) {
  ValueTween* tween = Make(RepeatType::ZERO_TO_ONE);
  // Progress 1 counts as the end of a play even on an idle tween, so repetition starts it: the end
  // value 20, then the restart's 10.
  tween->Progress(1.0f, PlaybackDirection::FORWARD);
  EXPECT_EQ(values, (std::vector<float>{20.0f, 10.0f}));
  EXPECT_TRUE(tween->isPlaying());
}

TEST_F(PlaybackTest, InitialisesOnceAtCreationOrAtTheFirstProgress) {
  engine::GameObject* parent = Object("parent");
  // Under an inactive parent the component's creation step does not run, which leaves
  // initialisation to the first Progress call.
  parent->SetActive(false);
  auto* tween = Object("child", parent)->AddComponent<ValueTween>();
  // Set before initialisation, so 0.5 is what gets remembered as the default length.
  tween->playbackTime = 0.5f;
  EXPECT_FALSE(tween->initialized());  // not created while inactive
  tween->Progress(0.0f, PlaybackDirection::FORWARD);
  EXPECT_TRUE(tween->initialized());
  EXPECT_EQ(tween->defaultPlaybackTime(), 0.5f);
  ASSERT_TRUE(tween->curve.has_value());
  EXPECT_EQ(tween->curve->Keys().size(), 2u);
  // The curve filled in on initialisation is linear. An ease curve would give about 0.316 here,
  // while at 0.5 the two could not be told apart.
  EXPECT_EQ(tween->curve->Evaluate(0.375f), 0.375f);
  tween->playbackTime = 2.0f;
  // Goes back to the 0.5 remembered on initialisation, not to the 0.3 a new component starts with.
  tween->ResetPlaybackTime();
  EXPECT_EQ(tween->playbackTime, 0.5f);

  auto* fresh = Object("fresh")->AddComponent<ValueTween>();
  EXPECT_TRUE(fresh->initialized());  // OnCreated
  EXPECT_EQ(fresh->playbackTime, 0.3f);
  EXPECT_EQ(fresh->defaultPlaybackTime(), 0.3f);
}

TEST_F(PlaybackTest, PlayOnAwakeStartsInTheEditorDirection) {
  // Built outside the scene so that the flag, the direction and the listener are in place when
  // Attach creates the component. The play starts inside Attach, and backward it reports `to`, by
  // default 1.
  auto object = std::make_unique<engine::GameObject>("awake");
  auto* tween = object->AddComponent<ValueTween>();
  tween->playOnAwake = true;
  tween->playbackDirection = PlaybackDirection::BACKWARD;
  tween->_onValue.AddListener([this](float v) { values.push_back(v); });
  engine::GameObject::Attach(std::move(object));
  EXPECT_TRUE(tween->isPlaying());
  EXPECT_EQ(tween->playbackDirection, PlaybackDirection::BACKWARD);
  EXPECT_EQ(values, std::vector<float>{1.0f});
}

TEST_F(PlaybackTest, DeactivationPausesAndUnscaledTimeIgnoresTheTimeScale) {
  ValueTween* scaled = Make();
  ValueTween* unscaled = Make();
  unscaled->unscaledTime = true;
  engine::Time::SetTimeScale(0.5f);
  scaled->PlayForward(true);
  unscaled->PlayForward(true);
  // Four frames are 1/16 s, a quarter of the 0.25 s play. At half speed the scaled tween gets 1/32
  // s, an eighth.
  Frames(4);
  EXPECT_EQ(scaled->value(), 0.125f);
  EXPECT_EQ(unscaled->value(), 0.25f);
  scaled->GetGameObject()->SetActive(false);
  Frames(4);
  EXPECT_EQ(scaled->value(), 0.125f);
  // Deactivation holds the play without ending it, so it goes on from 0.125 once the object is
  // active again.
  EXPECT_TRUE(scaled->isPlaying());
  scaled->GetGameObject()->SetActive(true);
  Frames(4);
  EXPECT_EQ(scaled->value(), 0.25f);
}

TEST_F(PlaybackTest, StopTweenWithResetReportsZeroForValueTween) {
  ValueTween* tween = Make();
  tween->PlayForward(true);
  Frames(4);
  tween->StopTween(false);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_EQ(values.back(), 12.5f);
  // The reset is applied even though the tween has already stopped.
  tween->StopTween(true);
  EXPECT_EQ(values.back(), 0.0f);  // not `from` (10)
  EXPECT_EQ(tween->AppliedValue(), 0.0f);
}

TEST_F(PlaybackTest, ListenerMayRemoveItselfAndItsNeighbourWhileCalled) {
  ValueTween* tween = Make();
  std::vector<std::string> log;
  // Both ids are declared ahead because the first listener captures them by reference, and
  // `second` gets its value after that listener is added.
  TweenEvent<float>::ListenerId second = 0;
  TweenEvent<float>::ListenerId first = 0;
  first = tween->onProgress.AddListener([&](float) {
    log.push_back("first");
    tween->onProgress.RemoveListener(first);
    tween->onProgress.RemoveListener(second);
    tween->onProgress.AddListener([&](float) { log.push_back("late"); });
  });
  second = tween->onProgress.AddListener([&](float) { log.push_back("second"); });
  // The start raises the event once. The second listener, removed during that call, is skipped,
  // and the one added during it waits for the next event.
  tween->PlayForward(true);
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Tween
