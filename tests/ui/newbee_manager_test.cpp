// The first-time guide: done flags, the pointing finger of steps 1 and 2, and the step 3
// demonstration's timeline, stop and restart.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/newbee_manager.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

// Fixture with a clean engine and one manager on an object named "Guide". Time stands still
// between calls that run frames, so whatever a test reads straight after StartNewbeeStep is the
// state set up synchronously, and the demonstration's timeline is sampled by running exact amounts
// of time.
class NewbeeTest : public ::testing::Test {
 protected:
  // The tween hook and the manager come after the resets, so both belong to this test's frame loop
  // and scene. Doing it the other way round would hand them to a reset that is meant for the
  // previous test's leftovers.
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::tween::Tweens::Main().Clear();
    // Steps the shared tween set in the frame's tween phase. Scaled and unscaled time are both
    // passed, so a tween can follow either clock.
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    manager = MakeManager("Guide");
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }

  // Builds the manager on a detached object and gives it its finger template before Attach, so the
  // template is already there when the manager enters the scene. The scene takes ownership, and
  // the returned raw pointer is valid as long as the object is.
  static NewbeeManager* MakeManager(const std::string& name) {
    auto detached = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    auto* m = detached->AddComponent<NewbeeManager>();
    // The template is a factory with a bare RectTransform. The CanvasGroup that the step 3 tests
    // find on the finger is therefore added outside it.
    m->FingerPrefab = engine::Template("Finger", [] {
      return std::make_unique<GameObject>("Finger", std::make_unique<RectTransform>());
    });
    GameObject::Attach(std::move(detached));
    return m;
  }
  // No parent is given, so the object becomes a scene root. The root count in the stop test relies
  // on that.
  static GameObject* Ui(const std::string& name, Vector3 position = {}) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name);
    o->GetTransform()->SetPosition(position);
    return o;
  }
  // Makes two new pieces per call and repoints piece0 and piece1 at them. Objects and positions
  // pair up by index, so piece 0 goes to (100, 200) and piece 1 to (300, 400), while the one scale
  // is shared. Stopping the step destroys the pieces, so a restart needs a fresh call.
  NewbeeStepData Demo() {
    piece0 = Ui("Piece0", {0, 0, 0});
    piece1 = Ui("Piece1", {10, 0, 0});
    NewbeeStepData data;
    data.step = NewbeeStep::Newbee_FirstPlay;
    data.stepObjects = {piece0->GetHandle(), piece1->GetHandle()};
    data.stepPositions = {{100, 200, 0}, {300, 400, 0}};
    data.stepScales = {2, 2, 1};
    return data;
  }
  void Seconds(double s) { runner.RunSeconds(s); }

  // As a member it exists before SetUp runs and outlives TearDown, so the manager sees the
  // in-memory store for its whole life.
  engine::ScopedMemoryPreferences prefs;
  engine::FixedStepRunner runner;
  NewbeeManager* manager = nullptr;
  GameObject* piece0 = nullptr;
  GameObject* piece1 = nullptr;
};

TEST_F(NewbeeTest, DoneFlagsAreReadOnceAndWrittenOnce) {
  // Has to be stored before the first check of this step, because that check fixes the answer for
  // the rest of the run.
  prefs.Store().SetInt("Newbee_FirstPlay", 1);
  EXPECT_FALSE(manager->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstPlay));
  // A key that is absent from the store means the step is still to be shown.
  EXPECT_TRUE(manager->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstChoose));
  // Read at most once per run: a later change of the store is not seen.
  prefs.Store().SetInt("Newbee_FirstChoose", 1);
  EXPECT_TRUE(manager->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstChoose));

  manager->FinishNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
  EXPECT_EQ(prefs.Store().GetInt("Newbee_FirstOpenPictrue"), 1);
  EXPECT_FALSE(manager->CheckNeedNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue));
  // With the key removed, a repeated write would show up by bringing it back.
  prefs.Store().DeleteKey("Newbee_FirstOpenPictrue");
  manager->FinishNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);  // second finish: no write
  EXPECT_FALSE(prefs.Store().HasKey("Newbee_FirstOpenPictrue"));
}

// The first manager wins. The second is marked destroyed during Attach, before a frame has run,
// yet it can still be read through its pointer here.
TEST_F(NewbeeTest, SingleInstanceAndLookup) {
  EXPECT_EQ(NewbeeManager::Instance(), manager);
  NewbeeManager* second = MakeManager("Second");
  EXPECT_TRUE(second->GetGameObject()->IsDestroyed());
  EXPECT_EQ(NewbeeManager::Instance(), manager);
  engine::Destroy(manager->GetGameObject());
  // The lookup is checked after a full frame, so the test says nothing about what Instance returns
  // between the Destroy call and that frame.
  runner.RunFrames(1);
  EXPECT_EQ(NewbeeManager::Instance(), nullptr);
}

// The finger is anchored to the target's top left corner and offset by half its size. For a 200 by
// 100 cell that is 100 right and 50 down, (100, -50). The corner lies at (-100, 50) from the
// cell's centre, so the local position comes out as (0, 0).
TEST_F(NewbeeTest, FingerPointsAtTargetCentreAndGoesBackOnStop) {
  GameObject* cell = Ui("Cell");
  cell->GetRectTransform()->SetSizeDelta({200, 100});
  NewbeeStepData data;
  data.step = NewbeeStep::Newbee_FirstOpenPictrue;
  data.stepTrans = cell->GetTransform()->HandleOf<engine::Transform>();
  manager->StartNewbeeStep(data);
  GameObject* finger = manager->Step1Finger();
  ASSERT_NE(finger, nullptr);
  auto* rect = finger->GetRectTransform();
  EXPECT_EQ(finger->Parent(), cell);
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 1));
  EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0, 1));
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(100, -50));
  EXPECT_EQ(rect->LocalPosition(), Vector3(0, 0, 0));  // the centre of the target

  manager->StartNewbeeStep(data);  // the feed checks again: same finger, placed again
  EXPECT_EQ(manager->Step1Finger(), finger);
  EXPECT_EQ(cell->ChildCount(), 1);

  manager->StopNewbeeStep(NewbeeStep::Newbee_FirstChoose);  // not current: nothing
  EXPECT_EQ(finger->Parent(), cell);
  // Stopping the current step parks the finger under the manager, inactive but alive, instead of
  // destroying it.
  manager->StopNewbeeStep(NewbeeStep::Newbee_FirstOpenPictrue);
  EXPECT_EQ(manager->CurrentStep(), NewbeeStep::None);
  EXPECT_EQ(finger->Parent(), manager->GetGameObject());
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_NE(manager->Step2Finger(), finger);  // one finger per step
}

// A step without a target still becomes current, and no finger is instantiated for it, as the
// manager's zero children show.
TEST_F(NewbeeTest, MissingTargetKeepsStepAndShowsNothing) {
  NewbeeStepData data;
  data.step = NewbeeStep::Newbee_FirstChoose;
  manager->StartNewbeeStep(data);
  EXPECT_EQ(manager->CurrentStep(), NewbeeStep::Newbee_FirstChoose);
  EXPECT_EQ(manager->GetGameObject()->ChildCount(), 0);
}

// Samples fall inside the phases and not on their edges, so a frame of rounding does not matter.
// Running times are 0.25, 1.75, 2.75, 4.75, 5.25 and 5.45 s, and the last one lies in the second
// loop.
TEST_F(NewbeeTest, DemonstrationTimelineAndLoop) {
  manager->StartNewbeeStep(Demo());
  GameObject* finger = manager->Step3Finger();
  auto* group = finger->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Alpha(), 0.0f);

  Seconds(0.25);  // piece 0 shown with the finger on it, fading in
  EXPECT_EQ(finger->Parent(), piece0);
  Seconds(1.5);  // 1.75 s: piece 0 has arrived
  EXPECT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(piece0->GetTransform()->Position(), Vector3(100, 200, 0));
  EXPECT_EQ(piece0->GetTransform()->LocalScale(), Vector3(2, 2, 1));
  Seconds(1.0);  // 2.75 s: the finger has moved to piece 1
  EXPECT_EQ(finger->Parent(), piece1);
  Seconds(2.0);  // 4.75 s: piece 1 has arrived
  EXPECT_EQ(piece1->GetTransform()->Position(), Vector3(300, 400, 0));
  Seconds(0.5);  // 5.25 s: the loop ended with both pieces hidden, the next starts from scratch
  EXPECT_FALSE(piece0->ActiveSelf());
  EXPECT_FALSE(piece1->ActiveSelf());
  EXPECT_EQ(piece0->GetTransform()->Position(), Vector3(0, 0, 0));
  EXPECT_EQ(piece0->GetTransform()->LocalScale(), Vector3(1, 1, 1));
  Seconds(0.2);
  EXPECT_TRUE(piece0->ActiveSelf());
  EXPECT_TRUE(manager->IsDemonstrating());
}

// At 0.1 s the finger has not yet been moved onto a piece, so it survives when the pieces are
// destroyed. It stays active and is invisible through its zero alpha, unlike the step 1 finger,
// which is deactivated.
TEST_F(NewbeeTest, StopDuringFirstWaitLeavesFingerTransparentUnderManager) {
  manager->StartNewbeeStep(Demo());
  Seconds(0.1);
  manager->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  // Lets the destruction of the pieces complete before the root count is read. The one root left
  // is the manager.
  runner.RunFrames(1);
  GameObject* finger = manager->Step3Finger();
  EXPECT_EQ(finger->Parent(), manager->GetGameObject());
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_EQ(finger->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
  EXPECT_FALSE(manager->IsDemonstrating());
  EXPECT_EQ(engine::SceneManager::ActiveScene().RootCount(), 1);  // demo pieces destroyed
}

// By 0.5 s the finger is a child of piece 0, so destroying the piece takes the finger along. The
// manager must notice this and make another on the next start.
TEST_F(NewbeeTest, StopAfterFingerMovedDestroysItAndRestartMakesANewOne) {
  manager->StartNewbeeStep(Demo());
  Seconds(0.5);
  // A handle can be asked whether its object still lives, whereas a raw pointer could not be used
  // after the stop.
  engine::Handle<GameObject> old = manager->Step3Finger()->GetHandle();
  manager->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  runner.RunFrames(1);
  EXPECT_FALSE(old.IsAlive());  // went with its demo piece

  manager->StartNewbeeStep(Demo());
  GameObject* fresh = manager->Step3Finger();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
  Seconds(0.25);
  // piece0 is now the piece made by the second Demo call, so the new finger has joined the new
  // demonstration.
  EXPECT_EQ(fresh->Parent(), piece0);
}

}  // namespace
