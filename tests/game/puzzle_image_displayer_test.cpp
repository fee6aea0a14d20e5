/*
 * Drives the picture viewer with injected touches and checks where it ends up and how large it is.
 * The touches pass through the input system, the event system and the raycaster, so hit testing is
 * covered along with the viewer's own drag and pinch code. Each touch helper queues its events and
 * runs one frame, so a test can look at the result straight after the call. Dragging is checked in
 * screen positions, pinching by local scale and anchored position.
 */
#include "game/puzzle_image_displayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A 1080 x 1920 screen; the viewer (800 x 400 canvas units) is centred on it, at (540, 960).
class PuzzleImageDisplayerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(1.0f); }
  void TearDown() override { Stop(); }

  // Separate from SetUp so that a test can rebuild everything with another canvas scale; call Stop
  // first when a scene is already running.
  void Start(float scaleFactor) {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Screen::Reset();
    engine::Input::Install(nullptr);
    engine::Input::System().SetScreenSize(1080, 1920);
    injector = std::make_unique<engine::InputInjector>(engine::Input::System());
    // Runs in the input phase of every frame, which is why an injected touch needs a frame before
    // the viewer can react to it.
    engine::FrameLoop::AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(); });
    engine::UiModule::Install();
    runner = std::make_unique<engine::FixedStepRunner>();

    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleFactor(scaleFactor);
    root->AddComponent<engine::GraphicRaycaster>();

    GameObject* go = GameObject::CreateWith<RectTransform>("Viewer", root);
    rt = go->GetRectTransform();
    rt->SetSizeDelta({800.0f, 400.0f});
    // The raycaster hits graphics, so without an image on the object no press would reach the
    // viewer.
    go->AddComponent<engine::RawImage>();
    viewer = go->AddComponent<PuzzleImageDisplayer>();
    viewer->canvas = canvas->HandleOf<engine::Canvas>();
    // Gives the viewer one frame to finish starting before the first touch arrives.
    runner->RunFrames(1);
  }
  void Stop() {
    // The reverse of Start: first the runner, so no more frames run, and the injector before the
    // input system it was built on is replaced.
    runner.reset();
    engine::UiModule::Uninstall();
    injector.reset();
    engine::Input::Install(nullptr);
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Screen::Reset();
  }

  void Press(int id, Vector2 p) {
    injector->Press(id, p);
    runner->RunFrames(1);
  }
  void Move(int id, Vector2 p) {
    injector->Move(id, p);
    runner->RunFrames(1);
  }
  // Both fingers move in one frame.
  void Spread(Vector2 a, Vector2 b) {
    // Both moves are queued before the frame runs. With a frame between them the viewer would see
    // one finger moved alone, an extra step with another spread and midpoint.
    injector->Move(10, a);
    injector->Move(11, b);
    runner->RunFrames(1);
  }
  void Release(int id) {
    injector->Release(id);
    runner->RunFrames(1);
  }
  // World position, which these cases compare with screen pixels. It differs from
  // AnchoredPosition, which is (0, 0) when this reads (540, 960).
  Vector2 Pivot() const { return {rt->Position().x, rt->Position().y}; }

  std::unique_ptr<engine::InputInjector> injector;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
  PuzzleImageDisplayer* viewer = nullptr;
};

TEST_F(PuzzleImageDisplayerTest, DraggingIsClampedToTheScreenButHalfAHeightAboveTheBottom) {
  struct Case {
    const char* name;
    float scaleFactor;
    Vector2 press, to;
    Vector2 pivot;
  };
  // The pivot stays within 0 to 1080 across and 200 to 1920 up, where 200 is half the height of
  // 400. Grabbed at (640, 1060), the finger is (100, 100) off the centre and keeps that offset, so
  // a move to (100, 100) asks for (0, 0) and gets (0, 200). A press at (50, 50) misses the viewer,
  // which covers 140 to 940 by 760 to 1160, so nothing moves.
  const Case cases[] = {
      {"inside", 1.0f, {540, 960}, {300, 700}, {300, 700}},
      {"bottom", 1.0f, {540, 960}, {540, 10}, {540, 200}},
      {"left edge", 1.0f, {540, 960}, {-50, 960}, {0, 960}},
      {"top right corner", 1.0f, {540, 960}, {1200, 2000}, {1080, 1920}},
      {"grabbed off-centre", 1.0f, {640, 1060}, {100, 100}, {0, 200}},
      // The half height is in screen pixels: 400 canvas units at 0.5 pixels each.
      {"bottom, scaled canvas", 0.5f, {540, 960}, {540, 10}, {540, 100}},
      {"press outside", 1.0f, {50, 50}, {300, 300}, {540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already built a scene, and an earlier case leaves the viewer moved, so each case
    // starts from a new one.
    Stop();
    Start(c.scaleFactor);
    Press(10, c.press);
    // The way is split in two, so the final position comes from a move made while the drag is
    // already under way.
    Move(10, c.press + (c.to - c.press) * 0.5f);
    Move(10, c.to);
    EXPECT_NEAR(Pivot().x, c.pivot.x, 1e-3f);
    EXPECT_NEAR(Pivot().y, c.pivot.y, 1e-3f);
    Release(10);
    EXPECT_FALSE(viewer->isDragging);
  }
}

TEST_F(PuzzleImageDisplayerTest, PinchFollowsTheSpreadSinceItBeganWithinTheScaleRange) {
  Press(10, {440, 960});
  Press(11, {640, 960});  // 200 px apart
  ASSERT_TRUE(viewer->isPinching);
  // The second finger turns the drag begun by the first into a pinch; the two states do not hold
  // together.
  EXPECT_FALSE(viewer->isDragging);

  struct Step {
    Vector2 a, b;
    float scale;
  };
  // The expected factor is f = 1 + 0.7 * (spread / first spread - 1), held between 1 and 1.5. The
  // second step is 240 px against the first 200 px, a ratio of 1.2 and so 1.14; measured against
  // the 400 px of the step before, it would have shrunk instead.
  const Step steps[] = {
      {{340, 960}, {740, 960}, 1.5f},   // twice the spread: f = 1.7, held at the maximum
      {{420, 960}, {660, 960}, 1.14f},  // 1.2 times: f = 1.14
      {{490, 960}, {590, 960}, 1.0f},   // half: f = 0.65, held at the minimum
      {{440, 960}, {640, 960}, 1.0f},   // back to the start
  };
  for (const Step& s : steps) {
    Spread(s.a, s.b);
    EXPECT_NEAR(rt->LocalScale().x, s.scale, 1e-5f);
    EXPECT_NEAR(rt->LocalScale().y, s.scale, 1e-5f);
    EXPECT_EQ(rt->LocalScale().z, 1.0f);
  }
  // All steps so far were symmetric about (540, 960), so the scale changed without moving the
  // viewer.
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 0}));

  // The viewer moves with the fingers' midpoint.
  Spread({490, 900}, {690, 900});
  // The midpoint went from (540, 960) to (590, 900), which is 50 right and 60 down.
  EXPECT_NEAR(rt->AnchoredPosition().x, 50.0f, 1e-3f);
  EXPECT_NEAR(rt->AnchoredPosition().y, -60.0f, 1e-3f);

  // Lifting one finger ends the pinch; the other one does not start dragging.
  Release(11);
  EXPECT_FALSE(viewer->isPinching);
  Vector2 before = rt->AnchoredPosition();
  Move(10, {300, 500});
  EXPECT_EQ(rt->AnchoredPosition(), before);
}

TEST_F(PuzzleImageDisplayerTest, APinchWhoseTouchesMeetSkipsStepsAndStaysFinite) {
  Press(10, {540, 960});
  Press(11, {540, 960});  // the fingers meet: no spread to compare with
  ASSERT_TRUE(viewer->isPinching);
  // A first spread of 0 cannot serve as a divisor: the ratio would be infinite or not a number and
  // would spoil the scale for good.
  EXPECT_EQ(viewer->initialDistance, 0.0f);

  Spread({440, 960}, {640, 960});
  EXPECT_TRUE(std::isfinite(rt->LocalScale().x));
  // This step only supplies the first usable spread, 200 px, and leaves the scale alone.
  EXPECT_EQ(rt->LocalScale(), Vector3::One());
  EXPECT_TRUE(std::isfinite(rt->Position().x) && std::isfinite(rt->Position().y));

  // Once apart, the spread from there on drives the scale.
  Spread({340, 960}, {740, 960});
  // 400 px against those 200 px is a ratio of 2, so f = 1.7, held at 1.5.
  EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.5f);

  // Meeting again mid-pinch is a spread of 0 against a real one: f = 0.3, held at the minimum.
  Spread({540, 960}, {540, 960});
  EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);
}

TEST_F(PuzzleImageDisplayerTest, ShowHideCloseAndReset) {
  GameObject* go = viewer->GetGameObject();
  Press(10, {540, 960});
  Move(10, {600, 900});
  Move(10, {700, 800});
  Release(10);
  // Set by hand instead of by a pinch, so that the reset has both a position and a scale to undo.
  rt->SetLocalScale({1.3f, 1.3f, 1.0f});
  ASSERT_NE(rt->AnchoredPosition(), (Vector2{0, 0}));

  viewer->ResetPosition();
  EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(rt->LocalScale(), Vector3::One());

  viewer->Hide();
  EXPECT_FALSE(go->ActiveSelf());
  injector->Press(10, {540, 960});
  runner->RunFrames(1);
  // A press at the centre of the hidden viewer is not counted as one of its touches.
  EXPECT_EQ(viewer->GetTouchCount(), 0);
  // Lifted while still hidden, so that no finger is down when the viewer is shown again.
  injector->Release(10);
  runner->RunFrames(1);
  viewer->Show();
  EXPECT_TRUE(go->ActiveSelf());
  viewer->OnButtonCloseClicked();
  EXPECT_FALSE(go->ActiveSelf());

  // Before its creation there is no default to go back to.
  GameObject* hidden = GameObject::CreateWith<RectTransform>("Hidden");
  hidden->SetActive(false);
  // Added to an inactive object, so its creation code has not run and no default position is
  // stored. The reset must then leave (12, 34) alone rather than jump to an unset default.
  auto* early = hidden->AddComponent<PuzzleImageDisplayer>();
  auto* hiddenRt = hidden->GetRectTransform();
  hiddenRt->SetAnchoredPosition({12, 34});
  early->ResetPosition();
  EXPECT_EQ(hiddenRt->AnchoredPosition(), (Vector2{12, 34}));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
