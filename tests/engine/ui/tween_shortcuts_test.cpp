// The tween-library shortcuts for transforms, canvas groups and graphics.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tween_shortcuts.h"

namespace engine::tween {
namespace {

// Runs tweens through the frame loop: a test starts a shortcut, advances a number of frames and
// reads the property back.
class TweenShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Tweens::Main().Clear();
    // Registered after FrameLoop::Reset. Nothing else in the fixture steps the tweens, so without
    // this hook they would stand still.
    FrameLoop::AddHook(FramePhase::Tweens,
                       [] { Tweens::Main().Step(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  }
  // Tweens go before the scene, so none is left holding a target that the scene reset destroys.
  void TearDown() override {
    Tweens::Main().Clear();
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
  }

  GameObject* UiObject(const std::string& name) {
    return GameObject::CreateWith<RectTransform>(name);
  }

  FixedStepRunner runner;  // 1/64 s
};

// Each shortcut, linear over 0.25 s (16 frames): halfway after 8 frames, at the end after 16.
TEST_F(TweenShortcutsTest, EachShortcutAnimatesItsProperty) {
  GameObject* go = UiObject("target");
  auto* rect = go->GetRectTransform();
  auto* group = go->AddComponent<CanvasGroup>();
  auto* image = go->AddComponent<Image>();

  // start and read are closures, so a tween begins only when the loop reaches its case, after the
  // shared object has been put back to its starting values.
  struct Case {
    const char* name;
    std::function<Tween()> start;
    std::function<std::vector<float>()> read;
    std::vector<float> half, end;
  };
  const std::vector<Case> cases = {
      {"DOMove",
       [&] {
         return DOMove(*rect, {10, 20, 30}, 0.25f);
       },
       [&] {
         Vector3 p = rect->Position();
         return std::vector<float>{p.x, p.y, p.z};
       },
       {5, 10, 15},
       {10, 20, 30}},
      {"DOLocalMove",
       [&] {
         return DOLocalMove(*rect, {-8, 8, 0}, 0.25f);
       },
       [&] {
         Vector3 p = rect->LocalPosition();
         return std::vector<float>{p.x, p.y};
       },
       {-4, 4},
       {-8, 8}},
      {"DOAnchorPos",
       [&] {
         return DOAnchorPos(*rect, {40, -40}, 0.25f);
       },
       [&] {
         return std::vector<float>{rect->AnchoredPosition().x, rect->AnchoredPosition().y};
       },
       {20, -20},
       {40, -40}},
      {"DOAnchorPosX",
       [&] { return DOAnchorPosX(*rect, 16, 0.25f); },
       [&] {
         // Both axes are read, so a shortcut that also moved y would fail.
         return std::vector<float>{rect->AnchoredPosition().x, rect->AnchoredPosition().y};
       },
       {8, 0},
       {16, 0}},
      {"DOAnchorPosY",
       [&] { return DOAnchorPosY(*rect, 16, 0.25f); },
       [&] {
         return std::vector<float>{rect->AnchoredPosition().x, rect->AnchoredPosition().y};
       },
       {0, 8},
       {0, 16}},
      {"DOScale",
       [&] { return DOScale(*rect, 3.0f, 0.25f); },
       [&] {
         // One factor has to reach z as well as x: from 1 to 3 the halfway value is 2.
         return std::vector<float>{rect->LocalScale().x, rect->LocalScale().z};
       },
       {2, 2},
       {3, 3}},
      {"DOLocalRotateZ",
       [&] { return DOLocalRotateZ(*rect, 90, 0.25f); },
       [&] { return std::vector<float>{rect->LocalZAngle()}; },
       {45},
       {90}},
      {"DOFade group",
       [&] { return DOFade(*group, 0.0f, 0.25f); },
       [&] { return std::vector<float>{group->Alpha()}; },
       {0.5f},
       {0}},
      {"DOFade graphic",
       [&] { return DOFade(*image, 0.0f, 0.25f); },
       [&] {
         Color c = image->GetColor();
         // Red is read along with alpha to show that a fade leaves the colour channels alone.
         return std::vector<float>{c.r, c.a};
       },
       {1, 0.5f},
       {1, 0}},
      {"DOColor",
       [&] {
         return DOColor(*image, {0, 0, 1, 1}, 0.25f);
       },
       [&] {
         Color c = image->GetColor();
         return std::vector<float>{c.r, c.b, c.a};
       },
       {0.5f, 1, 1},
       {0, 1, 1}},
  };
  // ASSERT_EQ returns from this lambda only, which keeps the loop below from indexing past the
  // shorter vector but lets the test go on.
  auto expectNear = [](const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], want[i], 1e-3f) << "component " << i;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one object and each leaves its property at the end value, so everything is
    // put back first; DOScale, for example, would otherwise pass its 3 on to the next case.
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalScale(Vector3::One());
    group->SetAlpha(1.0f);
    image->SetColor({1, 0, 0, 1});
    if (std::string(c.name) == "DOColor" || std::string(c.name) == "DOFade graphic") {
      // DOColor starts from red and blue at 1 and ends at blue, so only red moves: 1, 0.5, 0. The
      // graphic fade starts from opaque white.
      image->SetColor(std::string(c.name) == "DOColor" ? Color{1, 0, 1, 1} : Color{1, 1, 1, 1});
    }
    Tween t = c.start().SetEase(Ease::Linear);
    runner.RunFrames(8);
    expectNear(c.read(), c.half);
    runner.RunFrames(8);
    expectNear(c.read(), c.end);
    // The tween ends by itself on the frame that reaches the end value.
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenShortcutsTest, RotationGoesTheWayAskedAndKeepsTheOtherAxes) {
  GameObject* go = GameObject::Create("turn");
  Transform* t = go->GetTransform();
  t->SetLocalEulerAngles({0, 0, 10});
  DOLocalRotateZ(*t, 280, 0.25f).SetEase(Ease::Linear);
  runner.RunFrames(8);
  // 10 -> 280 through 145, not through the short way via 0.
  EXPECT_NEAR(t->LocalZAngle(), 145.0f, 1e-3f);
  // The first turn still has 8 of its 16 frames to go. This one outlasts it by 8 frames, so its
  // end value decides the result.
  DOLocalRotate(*t, {0, 0, -90}, 0.25f).SetEase(Ease::Linear);
  runner.RunFrames(16);
  float z = t->LocalZAngle();
  // -90 and 270 are the same angle, and either form is accepted by folding negatives up by 360.
  EXPECT_NEAR(z < 0 ? z + 360 : z, 270.0f, 1e-3f);
}

TEST_F(TweenShortcutsTest, PunchScaleSwingsAndSettlesBack) {
  GameObject* go = GameObject::Create("pop");
  Transform* t = go->GetTransform();
  t->SetLocalScale({2, 2, 2});
  DOPunchScale(*t, {0.5f, 0.5f, 0}, 0.5f, 4);
  float largest = 0;
  // 32 frames of 1/64 s cover the whole 0.5 s. The peak is tracked frame by frame because the
  // swing is gone again by the end.
  for (int i = 0; i < 32; ++i) {
    runner.RunFrames(1);
    largest = std::max(largest, t->LocalScale().x);
  }
  // The scale starts at 2, so a peak above 2.1 proves a visible swing without fixing its exact
  // shape.
  EXPECT_GT(largest, 2.1f);
  EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenShortcutsTest, TweensStopWhenTheTargetIsDestroyed) {
  GameObject* go = UiObject("doomed");
  auto* rect = go->GetRectTransform();
  auto* image = go->AddComponent<Image>();
  auto* group = go->AddComponent<CanvasGroup>();
  GameObject* other = UiObject("other");
  auto* otherImage = other->AddComponent<Image>();
  // Covers three different components of the same object, since each is a separate tween target.
  std::vector<Tween> tweens = {DOAnchorPos(*rect, {100, 0}, 1), DOFade(*image, 0, 1),
                               DOFade(*group, 0, 1), DOPunchScale(*rect, {1, 1, 1}, 1)};
  Tween survivor = DOFade(*otherImage, 0, 1);
  int updates = 0;
  // Counts once per stepped frame, so a frozen count after Destroy shows that the tween no longer
  // runs.
  tweens[0].OnUpdate([&] { ++updates; });
  runner.RunFrames(4);
  EXPECT_EQ(updates, 4);
  Destroy(go);
  runner.RunFrames(1);  // marked only, not yet freed: already left alone
  EXPECT_EQ(updates, 4);
  for (const Tween& t : tweens)
    EXPECT_FALSE(t.IsActive());
  // Its target is on another object, so the destruction must not reach it.
  EXPECT_TRUE(survivor.IsActive());
}

TEST_F(TweenShortcutsTest, KillByComponentStopsEveryShortcutOnIt) {
  GameObject* go = UiObject("target");
  auto* rect = go->GetRectTransform();
  Tween move = DOAnchorPosX(*rect, 100, 1);
  Tween scale = DOScale(*rect, 2.0f, 1);
  auto* image = go->AddComponent<Image>();
  Tween fade = DOFade(*image, 0, 1);
  runner.RunFrames(1);
  EXPECT_TRUE(Tweens::Main().IsTweening(rect));
  // The target is the component, not its object: the move and the scale both belong to rect, while
  // the fade on the image next to it keeps running.
  EXPECT_EQ(Kill(rect), 2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_TRUE(fade.IsActive());
  // The position is wherever one frame left it; a plain kill must hold it there rather than jump
  // to 100.
  float x = rect->AnchoredPosition().x;
  runner.RunFrames(4);
  EXPECT_EQ(rect->AnchoredPosition().x, x);
  EXPECT_EQ(Kill(image, true), 1);  // with completion: jumps to the end
  EXPECT_EQ(image->GetColor().a, 0.0f);
}

}  // namespace
}  // namespace engine::tween
