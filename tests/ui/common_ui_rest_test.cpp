// Common components: toggle label styles, press feedback with its sound, the over-exposure
// effect, the version label and the two text-driven widths.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/memory_preference_store.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_shortcuts.h"
#include "services/audio_repository.h"
#include "services/audio_service.h"
#include "services/data_handler.h"
#include "services/save_app_service.h"
#include "ui/common_button_scale_effect.h"
#include "ui/common_debug_panel.h"
#include "ui/common_over_exposure_effect.h"
#include "ui/common_save_share_util.h"
#include "ui/common_text_content_size_adjust.h"
#include "ui/common_text_width_size_fitter.h"
#include "ui/common_version_code.h"
#include "ui/toggle_label_component.h"
#include "ui/toggle_new_label_component.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
namespace Services = Veltrane::TesselonEngine::Services;

// These two components are checked at compile time only: if either stops being a Component, the
// test file no longer builds.
static_assert(std::is_base_of_v<engine::Component, DebugPanel>);
static_assert(std::is_base_of_v<engine::Component, SaveAndShareUtil>);

// Fixture with a temporary data folder under it: the base is set up first and torn down last, so
// the folder is there for the whole life of the scene and services. As in the sibling fixture, the
// static engine state is reset on both sides of a test.
class CommonUiRestTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    engine::SetDevice(std::make_unique<engine::NullDevice>());
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    Services::SaveAppService::ResetForTests();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    Services::SaveAppService::ResetForTests();
    // An empty provider brings back the built-in version. The provider is static, so one left
    // behind would change what later tests read.
    VersionCode::SetVersionProvider({});
    engine::Texture::DestroyAll();
    engine::SetDevice(nullptr);
    TempDataFolderTest::TearDown();
  }

  // The width tests compare against measured text, which needs a real font. They skip when this
  // one is not found instead of failing on the machine's setup.
  static bool HasFonts() {
    return engine::FontLibrary::Default().Find("Noto Sans", engine::FontStyle::Normal) != nullptr;
  }
  static GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent);
  }
  static RectTransform* RectOf(GameObject* o) { return o->GetRectTransform(); }
  // Puts the text on a new child named "Label", not on the parent itself. The difference matters
  // to TextContentSizeAdjust, which looks for a text below its own object.
  static engine::Text* Label(GameObject* parent, const std::string& s) {
    auto* text = Ui("Label", parent)->AddComponent<engine::Text>();
    text->SetText(s);
    text->SetFontSize(32);
    return text;
  }

  // The sound hub with a short "click" and the audio service on the silent device.
  void StartAudio() {
    auto repository = std::make_shared<Veltrane::TesselonEngine::Repositories::AudioRepository>();
    repository->Add({"click", 0.2f, {std::make_shared<engine::AudioClip>("click_1", 0.01f)}});
    repository->Add({"pop", 0.2f, {std::make_shared<engine::AudioClip>("pop_1", 0.01f)}});
    GameObject::Create("DataHandler")->AddComponent<Services::DataHandler>()->audioRepository =
        repository;
    GameObject* audio = GameObject::Create("AudioService");
    audio->AddComponent<Services::AudioSource>(device);
    audio->AddComponent<Services::AudioService>();
  }
  // Returns clip names in the order they were played, so a request for the sound "click" shows up
  // here as "click_1". The list grows until ClearPlays is called on the device.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& play : device->Plays())
      names.push_back(play.clip);
    return names;
  }

  engine::ScopedMemoryPreferences prefs;
  // Shared because the audio source is given the same device that the test later asks for its
  // plays.
  std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
  engine::FixedStepRunner runner;
};

// Plain pointers into an object that the scene owns, so they are good only while that object
// lives. The label is null when the rig was made without one.
template <class LabelComponent>
struct LabelRig {
  engine::Toggle* toggle;
  engine::Text* label;
  LabelComponent* component;
};

// Works for both label components because they share the field names button and objNormalLable.
// The pointers taken before Attach stay usable, as the move hands over ownership and leaves the
// objects where they are.
template <class LabelComponent>
LabelRig<LabelComponent> MakeLabelRig(bool withLabel) {
  // Wired as a scene would be: values set on the detached object, then attached.
  auto detached = std::make_unique<GameObject>("Tab", std::make_unique<RectTransform>());
  auto* toggle = detached->AddComponent<engine::Toggle>();
  engine::Text* label = nullptr;
  auto* component = detached->AddComponent<LabelComponent>();
  component->button = toggle->HandleOf<engine::Toggle>();
  if (withLabel) {
    label = detached->AddComponent<engine::Text>();
    // 12 is none of the sizes that the label tests expect after a change, so a label that was not
    // touched can be told from a styled one.
    label->SetFontSize(12);
    component->objNormalLable = label->HandleOf<engine::Text>();
  }
  GameObject::Attach(std::move(detached));
  return {toggle, label, component};
}

TEST_F(CommonUiRestTest, LabelToggleStylesFollowTheToggle) {
  LabelRig<LabelToggleComponent> rig = MakeLabelRig<LabelToggleComponent>(true);
  EXPECT_EQ(rig.label->FontSize(), 12);  // nothing before the first change
  rig.toggle->SetIsOn(true);
  EXPECT_EQ(rig.label->GetFontStyle(), engine::FontStyle::Bold);
  EXPECT_EQ(rig.label->FontSize(), 18);
  rig.toggle->SetIsOn(false);
  EXPECT_EQ(rig.label->GetFontStyle(), engine::FontStyle::Normal);
  EXPECT_EQ(rig.label->FontSize(), 16);

  LabelRig<LabelToggleComponent> bare = MakeLabelRig<LabelToggleComponent>(false);
  bare.toggle->SetIsOn(true);  // no label: nothing, no crash

  // A disposed component leaves the toggle's listeners as they were before it.
  EXPECT_EQ(rig.toggle->onValueChanged.ListenerCount(), 1);
  // One frame is run after Destroy before the listeners are counted. The toggle outlives the
  // component, so a listener left on it would call into a component that is gone; the size staying
  // at 16 instead of going to 18 confirms that it was removed.
  engine::Destroy(rig.component);
  runner.RunFrames(1);
  EXPECT_EQ(rig.toggle->onValueChanged.ListenerCount(), 0);
  rig.toggle->SetIsOn(true);
  EXPECT_EQ(rig.label->FontSize(), 16);
}

TEST_F(CommonUiRestTest, NewLabelToggleUsesItsSizesAndColours) {
  LabelRig<NewLabelToggleComponent> rig = MakeLabelRig<NewLabelToggleComponent>(true);
  // The sizes are set after the component has been attached, so it has to read them at each change
  // of the toggle and not keep a copy from its start.
  rig.component->normalSize = 30;
  rig.component->selectSize = 40;
  rig.toggle->SetIsOn(true);
  EXPECT_EQ(rig.label->GetFontStyle(), engine::FontStyle::Bold);
  EXPECT_EQ(rig.label->FontSize(), 40);
  EXPECT_EQ(rig.label->GetColor(), (Color{1, 1, 1, 1}));
  rig.toggle->SetIsOn(false);
  EXPECT_EQ(rig.label->GetFontStyle(), engine::FontStyle::Normal);
  EXPECT_EQ(rig.label->FontSize(), 30);
  EXPECT_EQ(rig.label->GetColor(), (Color{0.62f, 0.259f, 0.043f, 1}));

  MakeLabelRig<NewLabelToggleComponent>(false).toggle->SetIsOn(true);  // no label: nothing
}

// The pressed size is 0.9 of the original scale, not a fixed value: 2 becomes 1.8 and 1 becomes
// 0.9. Starting from a scale other than 1 is what shows the difference. The sound belongs to the
// release and is heard at once, without a frame in between.
TEST_F(CommonUiRestTest, ButtonScaleShrinksOnPressAndPlaysClickOnRelease) {
  StartAudio();
  GameObject* button = Ui("Button");
  button->GetTransform()->SetLocalScale({2, 2, 1});
  auto* effect = button->AddComponent<ButtonScaleEffect>();
  runner.RunFrames(1);
  EXPECT_EQ(effect->OriginalScale(), Vector3(2, 2, 1));

  engine::PointerEventData data;
  data.position = {100, 100};
  effect->OnPointerDown(data);
  runner.RunSeconds(0.125);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(1.8f, 1.8f, 0.9f));
  EXPECT_TRUE(Played().empty());

  data.position = {300, 100};  // dragged off the button: still a tap without the threshold
  effect->OnPointerUp(data);
  EXPECT_EQ(Played(), std::vector<std::string>{"click_1"});
  runner.RunSeconds(0.125);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(2, 2, 1));

  // Leaving the button grows it back in silence.
  effect->OnPointerDown(data);
  // Two frames are a short press. The button must still return to the stored original scale, not
  // to the size it had when the pointer left.
  runner.RunFrames(2);
  effect->OnPointerExit(data);
  runner.RunSeconds(0.125);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(2, 2, 1));
  EXPECT_EQ(Played().size(), 1u);

  // A press replaces only the scale tween: a move of the same object goes on to its end.
  engine::tween::DOAnchorPos(*RectOf(button), {40, 0}, 0.25f);
  runner.RunFrames(2);
  effect->OnPointerDown(data);
  runner.RunSeconds(0.25);
  EXPECT_EQ(RectOf(button)->AnchoredPosition(), Vector2(40, 0));
  // Grows the button back to its full size, so that the next part starts from (2, 2, 1) and can
  // show that the scale stays put.
  effect->OnPointerExit(data);
  runner.RunSeconds(0.125);

  // Without scaling only the sound is left; another sound name plays that one.
  effect->enableScale = false;
  effect->soundName = "pop";
  effect->OnPointerDown(data);
  runner.RunFrames(2);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(2, 2, 1));
  effect->OnPointerUp(data);
  // The earlier click is still in the list, so the newest entry is the one to look at.
  EXPECT_EQ(Played().back(), "pop_1");
}

TEST_F(CommonUiRestTest, ButtonScaleDragThresholdDecidesTheSound) {
  StartAudio();
  struct Case {
    bool enableDragThreshold;
    float moved;
    bool plays;
  };
  const Case cases[] = {
      {false, 50.0f, true}, {true, 0.0f, true},   {true, 4.9f, true},
      {true, 5.0f, false},  {true, 30.0f, false},
  };
  GameObject* button = Ui("Button");
  auto* effect = button->AddComponent<ButtonScaleEffect>();
  runner.RunFrames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moved);
    // The same button serves all the cases, so the plays are cleared before each one and the count
    // can be read as 0 or 1.
    device->ClearPlays();
    effect->enableDragThreshold = c.enableDragThreshold;
    engine::PointerEventData data;
    data.position = {10, 10};
    effect->OnPointerDown(data);
    data.position = {10, 10 + c.moved};
    effect->OnPointerUp(data);
    EXPECT_EQ(Played().size(), c.plays ? 1u : 0u);
    runner.RunSeconds(0.125);  // the repeat guard of the short clip has run out
  }
}

TEST_F(CommonUiRestTest, ButtonScalePressedBeforeItsFirstFrameKeepsItsSize) {
  // No audio service either: the release is silent and nothing breaks.
  GameObject* button = Ui("Button");
  button->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  auto* effect = button->AddComponent<ButtonScaleEffect>();
  engine::PointerEventData data;
  // No frame has run since the component was added, so the original scale must be known by the
  // time of the press. An unset one would leave the button at a wrong size after the release.
  effect->OnPointerDown(data);
  effect->OnPointerUp(data);
  runner.RunSeconds(0.25);
  EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
}

// Red, green and blue are multiplied by the factor and held to 0..1, while alpha passes through:
// 0.5 * 1.5 = 0.75, 0.8 * 1.5 = 1.2 is cut to 1, and a negative factor ends at 0. A product that
// is not a number counts as 0, which covers both a NaN factor and zero times infinity.
TEST_F(CommonUiRestTest, OverExposureCompoundsAndKeepsAlpha) {
  struct Case {
    Color in;
    float factor;
    Color out;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{0.5f, 0.25f, 0.0f, 0.5f}, 1.5f, {0.75f, 0.375f, 0.0f, 0.5f}},
      {{0.8f, 1.0f, 0.1f, 1.0f}, 1.5f, {1.0f, 1.0f, 0.15f, 1.0f}},
      {{0.5f, 0.5f, 0.5f, 0.2f}, -2.0f, {0.0f, 0.0f, 0.0f, 0.2f}},
      {{0.5f, 0.0f, 1.0f, 1.0f}, inf, {1.0f, 0.0f, 1.0f, 1.0f}},  // 0 x inf stays 0
      {{0.5f, 0.0f, 1.0f, 0.7f}, nan, {0.0f, 0.0f, 0.0f, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(OverExposureEffect::Expose(c.in, c.factor), c.out);
  }

  GameObject* holder = Ui("Flash");
  auto* image = holder->AddComponent<engine::Image>();
  // A channel at 0, two that grow and an alpha below 1, so one image shows that black stays black
  // and that alpha is kept over many frames.
  image->SetColor({0.1f, 0.0f, 0.4f, 0.3f});
  auto* effect = holder->AddComponent<OverExposureEffect>();
  effect->targetImage = image->HandleOf<engine::Image>();
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(image->GetColor().r, 0.15f);
  // Each frame starts from the colour the image has now: 0.1 becomes 0.15, then 0.225, and is cut
  // to 1 on the sixth frame. The factor of 1.5 is the component's default.
  runner.RunFrames(6);  // 0.1 x 1.5^7 > 1
  EXPECT_EQ(image->GetColor(), (Color{1.0f, 0.0f, 1.0f, 0.3f}));

  Ui("NoImage")->AddComponent<OverExposureEffect>();
  runner.RunFrames(1);  // without a target: nothing
}

TEST_F(CommonUiRestTest, VersionCodeShowsTheApplicationVersion) {
  // The label starts as "v?" and its text is read right after the call, with no frame run, so the
  // version has to be written during Attach.
  auto makeLabel = [](const std::string& name) {
    auto detached = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    auto* text = detached->AddComponent<engine::Text>();
    text->SetText("v?");
    detached->AddComponent<VersionCode>();
    GameObject::Attach(std::move(detached));
    return text;
  };
  EXPECT_EQ(makeLabel("Default")->GetText(), "1.0.0");
  VersionCode::SetVersionProvider([] { return std::string("2.4.1"); });
  EXPECT_EQ(makeLabel("Provided")->GetText(), "2.4.1");
  VersionCode::SetVersionProvider({});
  EXPECT_EQ(VersionCode::ApplicationVersion(), "1.0.0");
  Ui("NoText")->AddComponent<VersionCode>();  // without a text: nothing
}

TEST_F(CommonUiRestTest, TextContentSizeAdjustFollowsTextAndSize) {
  if (!HasFonts()) GTEST_SKIP() << "Noto fonts are not installed";
  GameObject* root = Ui("Root");
  // The parent's width matters once the pill is stretched between its sides further down.
  RectOf(root)->SetSizeDelta({1000, 1000});
  GameObject* pill = Ui("Pill", root);
  RectOf(pill)->SetSizeDelta({50, 60});
  engine::Text* text = Label(Ui("Inner", pill), "Daily");  // found below the object
  auto* adjust = pill->AddComponent<TextContentSizeAdjust>();
  runner.RunFrames(1);
  const float shortWidth = text->preferredWidth();
  // An assertion, because a width of 0 would let the comparisons below pass without any text
  // having been measured.
  ASSERT_GT(shortWidth, 0.0f);
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().width, shortWidth + 20.0f);
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().height, 60.0f);

  text->SetText("Daily challenge");
  // A changed text is picked up on the next frame, unlike a changed size, which is answered within
  // the call that made it.
  runner.RunFrames(1);
  EXPECT_GT(text->preferredWidth(), shortWidth);
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().width, text->preferredWidth() + 20.0f);

  // A size set from outside is put back at once; a new padding shows on the next resize.
  adjust->padding = 4.0f;
  RectOf(pill)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 10.0f);
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().width, text->preferredWidth() + 4.0f);
  // So is one that comes from the parent, through stretched anchors.
  RectOf(pill)->SetAnchors({0, 0.5f}, {1, 0.5f});
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().width, text->preferredWidth() + 4.0f);
  // With stretched anchors this would narrow the pill by 200. The expected width is unchanged, so
  // the component must answer the parent's resize too.
  RectOf(root)->SetSizeDelta({800, 1000});
  EXPECT_FLOAT_EQ(RectOf(pill)->GetRect().width, text->preferredWidth() + 4.0f);

  // An assigned text wins over the one below.
  GameObject* other = Ui("Other", root);
  engine::Text* assigned = Label(root, "A much longer assigned caption");
  // This short text is the one that would be found by searching below the object. The assigned
  // label hangs under the root instead, so the two widths cannot be mixed up.
  Label(Ui("Inner", other), "x");
  auto* pinned = other->AddComponent<TextContentSizeAdjust>();
  pinned->associatedText = assigned->HandleOf<engine::Text>();
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(RectOf(other)->GetRect().width, assigned->preferredWidth() + 20.0f);
}

TEST_F(CommonUiRestTest, TextContentSizeAdjustWithoutTextWarnsAndNeverResizes) {
  // Capture begins before the component exists, so a warning given at its creation or in its first
  // frames is caught.
  engine::LogCapture log;
  GameObject* pill = Ui("Pill");
  RectOf(pill)->SetSizeDelta({50, 60});
  // A text on the object itself is not below it.
  pill->AddComponent<engine::Text>()->SetText("self");
  pill->AddComponent<TextContentSizeAdjust>();
  runner.RunFrames(2);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning,
                   "No Text component found! Please assign a Text component in inspector."));
  // With no text to follow, the component must leave a width set from outside alone, so 70 stays.
  RectOf(pill)->SetSizeDelta({70, 60});
  runner.RunFrames(1);
  EXPECT_EQ(RectOf(pill)->GetRect().width, 70.0f);
}

TEST_F(CommonUiRestTest, TextWidthSizeFitterTracksItsTextEveryFrame) {
  if (!HasFonts()) GTEST_SKIP() << "Noto fonts are not installed";
  auto detached = std::make_unique<GameObject>("Badge", std::make_unique<RectTransform>());
  detached->GetRectTransform()->SetSizeDelta({10, 44});
  auto label = std::make_unique<GameObject>("Label", std::make_unique<RectTransform>());
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("12");
  text->SetFontSize(32);
  auto* fitter = detached->AddComponent<Veltrane::TesselonEngine::Menu::UITextWidthSizeFitter>();
  fitter->gap = 8.0f;
  fitter->textComponent = text->HandleOf<engine::Text>();
  // The fitter wakes here and measures the label through its handle, so both the handle and the
  // gap are set beforehand.
  GameObject* badge = GameObject::Attach(std::move(detached));
  GameObject::Attach(std::move(label), badge);
  // At creation the label was not attached yet; its value is read all the same.
  EXPECT_FLOAT_EQ(RectOf(badge)->GetRect().width, text->preferredWidth() + 8.0f);
  EXPECT_EQ(fitter->LastText(), "12");

  text->SetText("12,345");
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(RectOf(badge)->GetRect().width, text->preferredWidth() + 8.0f);
  EXPECT_FLOAT_EQ(RectOf(badge)->GetRect().height, 44.0f);
  EXPECT_EQ(fitter->LastText(), "12,345");

  // Switched off, it keeps its width; switched on again, it catches up at once.
  fitter->SetEnabled(false);
  // While the fitter is off the badge keeps the width of "12,345", which is wider than "7" needs;
  // that is why the check asks for greater and not equal.
  text->SetText("7");
  runner.RunFrames(1);
  EXPECT_GT(RectOf(badge)->GetRect().width, text->preferredWidth() + 8.0f);
  fitter->SetEnabled(true);
  EXPECT_FLOAT_EQ(RectOf(badge)->GetRect().width, text->preferredWidth() + 8.0f);

  // Clears the handle after the fitter has already measured a text, so the next frame has to cope
  // with a text that has gone.
  fitter->textComponent = {};
  runner.RunFrames(1);  // without a text: nothing
}

}  // namespace
