// The four effects: built from their templates, growing in, fading out and removing themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/effect_templates.h"
#include "app_test_support.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/effect_service.h"

namespace TesselonApp::testing {
namespace {

namespace Services = Veltrane::TesselonEngine::Services;

// One row per effect: the values the loop below expects right after the start and the duration it
// scales its waits by.
struct EffectCase {
  const char* id;
  const char* caption;  // "" for no text
  float startScale;
  // Whole life of the effect; the checks run at 40 % and 90 % of it, and just past its end.
  float seconds;
};

TEST_F(MainSceneTest, EffectsGrowFadeAndRemoveThemselves) {
  const std::vector<EffectCase> cases = {
      {"snap", "", Effects::kSnapStartScale, Effects::kSnapSeconds},
      {"good", "Good!", Effects::kPraiseStartScale, Effects::kPraiseSeconds},
      {"excellent", "Excellent!", Effects::kPraiseStartScale, Effects::kPraiseSeconds},
      {"great", "Great!", Effects::kPraiseStartScale, Effects::kPraiseSeconds},
  };
  engine::GameObject* parent = CanvasContent(kGameplayCanvasName);
  ASSERT_NE(parent, nullptr);
  // Counted once, before the first effect, so an effect that stayed behind would also fail the
  // count in the later rounds.
  const int childrenBefore = parent->ChildCount();
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Kept as a handle because the effect destroys itself: the handle then yields null, while the
    // raw pointers taken from it below must not be used after that.
    engine::Handle<engine::GameObject> effect = Services::EffectService::Instance()->PlayEffect(
        c.id, parent->GetTransform(), {10.0f, 20.0f, 0.0f}, 0);
    ASSERT_NE(effect.Get(), nullptr);
    engine::GameObject* object = effect.Get();
    EXPECT_EQ(object->Parent(), parent);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    // No frame has run since the call, so the scale is still exactly the starting one.
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, c.startScale);

    // Sprites drawn in code, a caption for the praise, and nothing that takes the pointer.
    const std::vector<engine::Image*> images = object->GetComponentsInChildren<engine::Image>();
    ASSERT_FALSE(images.empty());
    for (engine::Image* image : images)
      EXPECT_TRUE(image->GetSprite().has_value());
    for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>())
      EXPECT_FALSE(graphic->RaycastTarget());
    engine::Text* text = object->GetComponentInChildren<engine::Text>();
    // Wrapped in a string to compare the characters, not the pointers; "snap" is the row that must
    // have no text at all.
    if (std::string(c.caption).empty()) {
      EXPECT_EQ(text, nullptr);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->GetText(), c.caption);
    }

    // At 40 % the scale is still growing towards 1 and the fade has not begun.
    runner->RunSeconds(c.seconds * 0.4);
    ASSERT_NE(effect.Get(), nullptr);
    const float midScale = effect.Get()->GetTransform()->LocalScale().x;
    EXPECT_GT(midScale, c.startScale);
    EXPECT_LT(midScale, 1.0f);
    auto* group = object->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);  // fully visible at first

    // 0.4 + 0.5 puts this at 90 % of the duration: late enough to be mostly faded, early enough
    // that the object and its group still exist.
    runner->RunSeconds(c.seconds * 0.5);
    ASSERT_NE(effect.Get(), nullptr);
    EXPECT_LT(group->Alpha(), 0.6f);  // fading out before it goes
    EXPECT_GT(group->Alpha(), 0.0f);

    // The last tenth plus 0.05 s of slack, so that frame rounding cannot leave the effect alive at
    // the check.
    runner->RunSeconds(c.seconds * 0.1 + 0.05);
    EXPECT_EQ(effect.Get(), nullptr);
    EXPECT_EQ(parent->ChildCount(), childrenBefore);
  }
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

TEST_F(MainSceneTest, UnknownEffectShowsNothing) {
  engine::GameObject* parent = CanvasContent(kGameplayCanvasName);
  const int childrenBefore = parent->ChildCount();
  EXPECT_EQ(Services::EffectService::Instance()
                ->PlayEffect("sparkle", parent->GetTransform(), {}, 0)
                .Get(),
            nullptr);
  // "snap" does play with 0 as the last argument in the test above, so the 3 alone makes this call
  // come back empty.
  EXPECT_EQ(
      Services::EffectService::Instance()->PlayEffect("snap", parent->GetTransform(), {}, 3).Get(),
      nullptr);
  // An empty handle alone would not show that nothing was left under the parent.
  EXPECT_EQ(parent->ChildCount(), childrenBefore);
}

}  // namespace
}  // namespace TesselonApp::testing
