// What each tween kind sets, its clamping, the rotation rewrite, and the graphics collection.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/sprite_renderer.h"
#include "tween_fixture.h"
#include "ui/tween_alpha.h"
#include "ui/tween_color.h"
#include "ui/tween_position.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"
#include "ui/tween_size.h"
#include "ui/tween_value.h"
#include "ui/tween_volume.h"

namespace Veltrane::TesselonEngine::Tween {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testing::TweenSceneTest;

class KindsTest : public TweenSceneTest {};

// Compares axis by axis within 1e-4, for positions that pass through a parent transform; `what`
// tells which write failed.
void ExpectNear(Vector3 got, Vector3 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Rises to 1.5 at the middle and falls to -0.5 at 0.75 before ending at 1.
AnimationCurve Overshoot() {
  // A key is time, value, in tangent, out tangent. With flat tangents the curve passes through its
  // keys exactly, so tests can sample 0.5 and 0.75 and compare for equality.
  return AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f},
                        {0.5f, 1.5f, 0.0f, 0.0f},
                        {0.75f, -0.5f, 0.0f, 0.0f},
                        {1.0f, 1.0f, 0.0f, 0.0f}};
}

TEST(AnimationCurveTest, HermiteKeysHoldTheEndsAndFollowTheTangents) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
  for (float t : {0.0f, 0.125f, 0.3f, 0.7f, 1.0f})
    EXPECT_EQ(linear.Evaluate(t), t);
  EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);  // held flat outside the keys
  EXPECT_EQ(linear.Evaluate(2.0f), 1.0f);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_EQ(ease.Evaluate(0.5f), 0.5f);
  // At s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3
  EXPECT_EQ(Overshoot().Evaluate(0.5f), 1.5f);
  // An infinite out tangent turns the segment into a step: the first key's 2 holds until the next
  // key is reached at time 1.
  AnimationCurve stepped{{0, 2, 0, INFINITY}, {1, 5, 0, 0}};
  EXPECT_EQ(stepped.Evaluate(0.9f), 2.0f);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
  // Keys given out of order are sorted by time on construction, so the key at time 0 comes first.
  AnimationCurve unsorted{{1, 1, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(unsorted.Keys().front().time, 0.0f);
}

// Every kind holds the curve's factor to 0..1 except ScaleTween.
TEST_F(KindsTest, OnlyScaleTweenLetsTheCurveOvershoot) {
  engine::GameObject* go = UiObject("target");
  auto* image = go->AddComponent<engine::Image>();
  auto* scale = go->AddComponent<ScaleTween>();
  scale->from = {1, 1, 1};
  scale->to = {2, 2, 2};
  auto* alpha = go->AddComponent<AlphaTween>();
  auto* value = go->AddComponent<ValueTween>();
  value->from = 0;
  value->to = 10;
  auto* position = go->AddComponent<PositionTween>();
  position->to = {10, 0, 0};
  // The four tweens share one object but write different properties, so none disturbs what another
  // has set.
  for (TweenBase* tween : std::vector<TweenBase*>{scale, alpha, value, position})
    tween->curve = Overshoot();

  struct Case {
    float at;
    float scale, alpha, value, x;
  };
  // At 0.5 the curve gives 1.5: scale reaches 1 + 1.5 * 1 = 2.5, while the others hold the factor
  // at 1 and land on their end value. At 0.75 it gives -0.5: scale becomes 0.5 and the others stay
  // at their start.
  for (Case c : {Case{0.5f, 2.5f, 1.0f, 10.0f, 10.0f}, Case{0.75f, 0.5f, 0.0f, 0.0f, 0.0f}}) {
    for (TweenBase* tween : std::vector<TweenBase*>{scale, alpha, value, position})
      tween->AtProgress(c.at);
    EXPECT_EQ(go->GetTransform()->LocalScale().x, c.scale) << c.at;
    EXPECT_EQ(image->GetColor().a, c.alpha) << c.at;
    EXPECT_EQ(value->AppliedValue(), c.value) << c.at;
    EXPECT_EQ(position->AppliedValue().x, c.x) << c.at;
  }
}

TEST_F(KindsTest, RotationPlayForwardRewritesZAcrossZero) {
  struct Case {
    float fromZ, toZ;
    float wantFrom, wantTo;
  };
  // When the two angles have opposite signs, 360 is taken off the positive one, so 10 becomes -350
  // whichever end it stands on. Pairs with the same sign, or with a zero, stay as they are.
  const Case cases[] = {
      {-10, 10, -10, -350}, {10, -10, -350, -10}, {10, 20, 10, 20},
      {-10, -20, -10, -20}, {0, 10, 0, 10},       {10, 0, 10, 0},
  };
  for (const Case& c : cases) {
    // A new tween for each case, because the rewrite changes the from and to fields themselves.
    auto* tween = Object("turn")->AddComponent<RotationTween>();
    tween->from = {0, 0, c.fromZ};
    tween->to = {0, 0, c.toZ};
    tween->PlayBackward(true);  // no rewrite
    EXPECT_EQ(tween->from.z, c.fromZ);
    EXPECT_EQ(tween->to.z, c.toZ);
    tween->PlayForward(true);
    EXPECT_EQ(tween->from.z, c.wantFrom) << c.fromZ << " " << c.toZ;
    EXPECT_EQ(tween->to.z, c.wantTo) << c.fromZ << " " << c.toZ;
  }
}

TEST_F(KindsTest, RotationFromMinusTenToTenTurnsTheLongWay) {
  engine::GameObject* go = Object("turn");
  auto* tween = go->AddComponent<RotationTween>();
  tween->from = {0, 0, -10};
  tween->to = {0, 0, 10};
  tween->playbackTime = 0.25f;
  tween->PlayForward(true);
  // Eight of 16 frames is half the play: -10 + 0.5 * (-350 + 10) = -180.
  Frames(8);
  EXPECT_EQ(tween->AppliedValue().z, -180.0f);
  // The sign is dropped because 180 and -180 are the same angle.
  EXPECT_NEAR(std::fabs(go->GetTransform()->LocalZAngle()), 180.0f, 1e-3f);
  Frames(8);
  EXPECT_EQ(tween->AppliedValue().z, -350.0f);
  // -350 and 10 are the same angle, so the object ends where the editor value asked, after turning
  // 340 degrees instead of 20.
  EXPECT_NEAR(go->GetTransform()->LocalZAngle(), 10.0f, 1e-3f);
}

TEST_F(KindsTest, PositionTweenWritesWorldAnchoredOrLocalPosition) {
  engine::GameObject* parent = Object("parent");
  parent->GetTransform()->SetLocalPosition({100, 0, 0});
  engine::GameObject* plain = Object("plain", parent);
  engine::GameObject* ui = UiObject("ui", parent);

  auto* world = plain->AddComponent<PositionTween>();
  // With the parent at x = 100, a world x of 10 needs a local x of -90, so a tween that wrote the
  // local position would fail here.
  world->local = false;
  world->to = {10, 20, 30};
  world->AtProgress(1.0f);
  ExpectNear(plain->GetTransform()->Position(), {10, 20, 30}, "world");

  // `local` is left at its default, which the expected local position shows to be true.
  auto* local = plain->AddComponent<PositionTween>();
  local->to = {1, 2, 3};
  local->AtProgress(1.0f);
  ExpectNear(plain->GetTransform()->LocalPosition(), {1, 2, 3}, "local");

  auto* rect = ui->GetRectTransform();
  // Set before the tween is added, since the tween reads its applied value when it initialises.
  rect->SetAnchoredPosition({5, 6});
  auto* anchored = ui->AddComponent<PositionTween>();
  EXPECT_EQ(anchored->AppliedValue(), Vector3(5, 6, 0));  // read at initialisation
  anchored->to = {7, 8, 9};
  anchored->AtProgress(1.0f);
  // An anchored position has two axes, so the 9 in z has no effect on it.
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(7, 8));
  // Moved behind the tween's back: FromCurrentPosition must read the live rect, not the (7, 8) the
  // tween applied last.
  rect->SetAnchoredPosition({-3, 4});
  anchored->FromCurrentPosition();
  EXPECT_EQ(anchored->from, Vector3(-3, 4, 0));
  // A stop with reset leaves the rect at the new `from`, not at the (5, 6) read on initialisation.
  anchored->StopTween(true);
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(-3, 4));
}

TEST_F(KindsTest, ScaleSizeValueAndVolumeSetTheirProperty) {
  engine::GameObject* ui = UiObject("ui");
  auto* scale = ui->AddComponent<ScaleTween>();
  scale->to = {3, 3, 1};
  scale->AtProgress(1.0f);
  EXPECT_EQ(ui->GetTransform()->LocalScale(), Vector3(3, 3, 1));

  auto* size = ui->AddComponent<SizeTween>();
  size->from = {10, 10};
  size->to = {30, 50};
  // Both axes are interpolated separately: 10 + 0.5 * 20 = 20 and 10 + 0.5 * 40 = 30.
  size->AtProgress(0.5f);
  EXPECT_EQ(ui->GetRectTransform()->SizeDelta(), Vector2(20, 30));

  engine::GameObject* spriteObject = Object("sprite");
  auto* sprite = spriteObject->AddComponent<engine::SpriteRenderer>();
  // This object has no RectTransform, so the size goes to the sprite renderer instead of a size
  // delta.
  auto* spriteSize = spriteObject->AddComponent<SizeTween>();
  spriteSize->to = {4, 2};
  spriteSize->AtProgress(1.0f);
  EXPECT_EQ(sprite->GetSize(), Vector2(4, 2));

  engine::GameObject* speaker = Object("speaker");
  auto device = std::make_shared<engine::NullAudioDevice>();
  auto* audio = speaker->AddComponent<engine::AudioSource>(device);
  auto clip = std::make_shared<engine::AudioClip>("music", 4.0f);
  // The sound starts before the tween exists, so the later check on the device proves that a
  // volume change reaches a play in progress and not just the next one.
  ASSERT_TRUE(audio->PlayOneShot(*clip));
  auto* volume = speaker->AddComponent<VolumeTween>();
  volume->from = 1.0f;
  volume->to = 0.0f;
  // A quarter of the way from 1 to 0 is 0.75.
  volume->AtProgress(0.25f);
  EXPECT_EQ(audio->volume, 0.75f);
  EXPECT_EQ(device->PlayVolume(1), 0.75f);  // heard at once by the play already sounding
  volume->StopTween(true);
  EXPECT_EQ(audio->volume, 1.0f);
}

TEST_F(KindsTest, VolumeTweenWithoutSourceStopsAndWarns) {
  engine::LogCapture log;
  auto* volume = Object("Music")->AddComponent<VolumeTween>();
  // With no AudioSource on the object the play ends inside this call, and the warning closes with
  // the object's name.
  volume->PlayForward(true);
  EXPECT_FALSE(volume->isPlaying());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"AudioSource is missing Music"});
  EXPECT_EQ(volume->AppliedValue(), 0.0f);
  // More frames add no second warning, because the stopped tween has nothing left to update.
  Frames(2);
  EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(KindsTest, ColorTweenReportsThenTintsKeepingAlphaWhenAsked) {
  engine::GameObject* go = UiObject("tint");
  auto* image = go->AddComponent<engine::Image>();
  // The alpha of 0.25 differs from both ends of the tween, so a kept alpha can be told from a
  // written one.
  image->SetColor({1, 1, 1, 0.25f});
  auto* tween = go->AddComponent<ColorTween>();
  EXPECT_EQ(tween->AppliedValue(), (Color{1, 1, 1, 0.25f}));  // read at initialisation
  std::vector<Color> seen;
  tween->OnColorUpdate.AddListener([&](Color c) {
    seen.push_back(c);
    // The check holds for both calls below because the image's colour before the write differs
    // from the reported one each time.
    EXPECT_NE(image->GetColor(), c);  // heard before the graphic is written
  });
  tween->from = {0, 0, 0, 1};
  tween->to = {1, 0.5f, 0, 1};
  tween->changeAlpha = false;
  tween->AtProgress(0.5f);
  // The event carries the interpolated alpha of 1 even though changeAlpha is off; the flag affects
  // what is written to the image, which keeps its 0.25.
  EXPECT_EQ(seen, std::vector<Color>{(Color{0.5f, 0.25f, 0, 1})});
  EXPECT_EQ(image->GetColor(), (Color{0.5f, 0.25f, 0, 0.25f}));
  tween->changeAlpha = true;
  tween->AtProgress(1.0f);
  EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0, 1}));
}

// Alpha writes go to the first present part only; colour skips the canvas group; a line takes
// the new value on both ends from its start colour.
TEST_F(KindsTest, GraphicsPartPriority) {
  engine::GameObject* grouped = UiObject("grouped");
  auto* group = grouped->AddComponent<engine::CanvasGroup>();
  auto* groupedImage = grouped->AddComponent<engine::Image>();
  engine::GameObject* lined = Object("lined");
  auto* line = lined->AddComponent<engine::LineRenderer>();
  line->SetStartColor({1, 0, 0, 0.5f});
  line->SetEndColor({0, 0, 1, 1});
  engine::GameObject* sprited = Object("sprited");
  auto* sprite = sprited->AddComponent<engine::SpriteRenderer>();
  // This line is a decoy: its 0.9 must survive the alpha write that goes to the sprite on the same
  // object.
  sprited->AddComponent<engine::LineRenderer>()->SetStartColor({1, 1, 1, 0.9f});
  engine::GameObject* bare = Object("bare");

  Graphics g = Graphics::Of(*grouped);
  // The canvas group takes the write, and the image under it keeps alpha 1; writing both would
  // fade the image twice.
  g.SetAlpha(0.5f);
  EXPECT_EQ(group->Alpha(), 0.5f);
  EXPECT_EQ(groupedImage->GetColor().a, 1.0f);
  // The true asks for alpha to be written as well, so the image gets 0.25 while the group stays at
  // 0.5. GetAlpha and GetColor therefore disagree afterwards, as each reads its own part.
  g.SetColor({0, 1, 0, 0.25f}, true);
  EXPECT_EQ(groupedImage->GetColor(), (Color{0, 1, 0, 0.25f}));
  EXPECT_EQ(g.GetAlpha(), 0.5f);  // the group's
  EXPECT_EQ(g.GetColor(), (Color{0, 1, 0, 0.25f}));

  Graphics l = Graphics::Of(*lined);
  EXPECT_EQ(l.GetAlpha(), 0.5f);
  l.SetAlpha(0.75f);
  EXPECT_EQ(line->GetStartColor(), (Color{1, 0, 0, 0.75f}));
  // The end colour was blue. It turns red because the new value is built from the start colour and
  // then given to both ends.
  EXPECT_EQ(line->GetEndColor(), (Color{1, 0, 0, 0.75f}));
  // With alpha not wanted, the 0.1 is dropped and the 0.75 from the previous write stays.
  l.SetColor({0, 0, 1, 0.1f}, false);
  EXPECT_EQ(line->GetEndColor(), (Color{0, 0, 1, 0.75f}));

  Graphics s = Graphics::Of(*sprited);
  s.SetAlpha(0.5f);
  EXPECT_EQ(sprite->GetColor().a, 0.5f);
  EXPECT_EQ(sprited->GetComponent<engine::LineRenderer>()->GetStartColor().a,
            0.9f);  // untouched: sprite first

  Graphics none = Graphics::Of(*bare);
  EXPECT_EQ(none.GetAlpha(), 0.0f);
  EXPECT_EQ(none.GetColor(), Color::Clear());
  none.SetAlpha(1.0f);  // no parts: nothing to do, nothing breaks
}

// root
// |- a (image)
// |  `- a1 (image)
// `- b (image)
TEST_F(KindsTest, GraphicsCollectionOrder) {
  engine::GameObject* root = UiObject("root");
  engine::GameObject* a = UiObject("a", root);
  engine::GameObject* a1 = UiObject("a1", a);
  engine::GameObject* b = UiObject("b", root);
  for (engine::GameObject* o : {a, a1, b})
    o->AddComponent<engine::Image>();
  // Maps the collected entries to object names, with "-" for one that has no UI graphic, such as
  // root.
  auto names = [](const std::vector<Graphics>& list) {
    std::vector<std::string> out;
    for (const Graphics& g : list)
      out.push_back(g.uiGraphics ? g.uiGraphics->Name() : "-");
    return out;
  };
  using Names = std::vector<std::string>;
  using List = std::vector<engine::Handle<engine::GameObject>>;
  // No list at all gives no entries, while an empty list falls back to the owner alone, without
  // its child a1 even though propagation is on.
  EXPECT_EQ(names(DoParse(std::nullopt, true, a)), Names{});
  EXPECT_EQ(names(DoParse(List{}, true, a)), Names{"a"});
  EXPECT_EQ(names(DoParse(List{b->GetHandle(), root->GetHandle()}, false, a)), (Names{"b", "-"}));
  // Listed objects come first, in list order, then their descendants depth first. Nothing is
  // removed as a duplicate: b appears once as listed and once as root's child.
  EXPECT_EQ(names(DoParse(List{b->GetHandle(), root->GetHandle()}, true, a)),
            (Names{"b", "-", "a", "a1", "b"}));
  engine::Destroy(a1);  // marked: left out, like a dead custom object
  // The list still names a live object, so the owner b is not used as a fallback. The empty handle
  // is skipped.
  EXPECT_EQ(names(DoParse(List{a->GetHandle(), engine::Handle<engine::GameObject>{}}, true, b)),
            (Names{"a"}));
}

TEST_F(KindsTest, AlphaTweenFadesCustomObjectsAndDescendantsOrItsOwnObject) {
  engine::GameObject* root = UiObject("root");
  auto* rootImage = root->AddComponent<engine::Image>();
  engine::GameObject* child = UiObject("child", root);
  auto* childImage = child->AddComponent<engine::Image>();
  engine::GameObject* holder = UiObject("holder");
  auto* holderImage = holder->AddComponent<engine::Image>();
  holderImage->SetColor({1, 1, 1, 0.5f});

  auto* own = holder->AddComponent<AlphaTween>();
  EXPECT_EQ(own->AppliedValue(), 0.5f);
  // Propagation without custom objects still fades the tween's own object.
  own->propagate = true;
  own->to = 0.25f;
  own->AtProgress(1.0f);
  EXPECT_EQ(holderImage->GetColor().a, 0.25f);

  // Built outside the scene, so the custom objects and propagation are set before Attach
  // initialises the tween and it collects its graphics. Set afterwards, they would come too late
  // for that collection.
  auto object = std::make_unique<engine::GameObject>("fader");
  auto* custom = object->AddComponent<AlphaTween>();
  custom->customObjects = std::vector{root->GetHandle()};
  custom->propagate = true;
  custom->from = 1.0f;
  custom->to = 0.0f;
  engine::GameObject::Attach(std::move(object));
  // Root and its child. The fader has no graphic of its own.
  ASSERT_EQ(custom->graphics().size(), 2u);
  custom->playbackTime = 0.25f;
  custom->PlayForward(true);
  // Four of 16 frames: 1 - 0.25 = 0.75.
  Frames(4);
  EXPECT_EQ(rootImage->GetColor().a, 0.75f);
  EXPECT_EQ(childImage->GetColor().a, 0.75f);
  // Collected once: an object added now is not faded.
  auto* late = UiObject("late", root)->AddComponent<engine::Image>();
  Frames(12);
  EXPECT_EQ(childImage->GetColor().a, 0.0f);
  EXPECT_EQ(late->GetColor().a, 1.0f);
}

TEST_F(KindsTest, ClonedTweenKeepsEditorValuesAndTargetsTheCopy) {
  engine::GameObject* root = UiObject("root");
  engine::GameObject* child = UiObject("child", root);
  auto* childImage = child->AddComponent<engine::Image>();
  auto* tween = root->AddComponent<AlphaTween>();
  tween->customObjects = std::vector{child->GetHandle()};
  tween->playbackTime = 0.5f;
  tween->to = 0.5f;
  tween->_onProgress.AddListener([](float) { FAIL() << "listeners stay with the original"; });
  // The whole object is copied with its children, and the copy's custom object handle points to
  // the copied child.
  AlphaTween* copy = engine::Instantiate(*tween);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->playbackTime, 0.5f);
  EXPECT_FALSE(copy->isPlaying());
  copy->AtProgress(1.0f);
  // AtProgress raises no progress event, so Progress is called too: it would trip the failing
  // listener if listeners were copied.
  copy->Progress(1.0f, PlaybackDirection::FORWARD);
  EXPECT_EQ(childImage->GetColor().a, 1.0f);  // the original's child is not the copy's
  auto* copiedChild = copy->GetGameObject()->GetChild(0)->GetComponent<engine::Image>();
  EXPECT_EQ(copiedChild->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Tween
