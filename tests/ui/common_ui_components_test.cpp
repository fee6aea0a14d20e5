// Common components: device class, canvas fit, safe areas, the two-state button, digit images,
// the snapping scroll view and the sprite-sheet animator.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "ui/canvas_fit_auto_fit.h"
#include "ui/common_center_item_scroll_rect.h"
#include "ui/common_custom_state_button.h"
#include "ui/common_fit_utils.h"
#include "ui/common_num_text_component.h"
#include "ui/common_sprite_sheet_animator.h"
#include "ui/safe_area_auto_fit.h"
#include "ui/safe_area_bottom_auto_fit.h"
#include "ui/safe_area_canvas.h"
#include "ui/safe_area_top_adapter.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Fixture that starts each test with a fresh scene, clock, tween list and frame loop, because
// these are reached through static calls and state left by one test would show up in the next.
// Frames pass when a test calls the runner, so whatever is checked before the first run must have
// happened at creation or in a direct call.
class CommonUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetDevice(std::make_unique<engine::NullDevice>());
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::tween::Tweens::Main().Clear();
    // Both hooks go in after FrameLoop::Reset. They step the routines and tweens; without them,
    // work that a component spreads over frames would stand still while frames pass.
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
  }
  // The scene is reset first, while the tween list, clock and device that its components may use
  // are still there. Textures are destroyed before the device is taken away.
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Texture::DestroyAll();
    engine::Screen::Reset();
    engine::SetDevice(nullptr);
  }
  static GameObject* Ui(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::CreateWith<RectTransform>(name, parent);
  }
  static RectTransform* RectOf(GameObject* o) { return o->GetRectTransform(); }
  engine::FixedStepRunner runner;
};

// The expected counts follow the screen diagonal in inches: sqrt(1100² + 1400²) / 250 is 7.12 and
// gives 3, sqrt(1000² + 1400²) / 250 is 6.88 and gives 2, so the switch lies between them. A
// density of 0 gives no usable diagonal and must end in the count of 2.
TEST_F(CommonUiTest, DeviceClassPicturesPerRow) {
  struct Case {
    int w, h;
    float dpi;
    int picCount;
  };
  const Case cases[] = {
      {1080, 2400, 400.0f, 2},  // 6.58 in phone
      {1600, 2560, 300.0f, 3},  // 10 in tablet
      {1080, 2400, 0.0f, 2},    // no density reported
      {1100, 1400, 250.0f, 3},  // 7.12 in
      {1000, 1400, 250.0f, 2},  // 6.88 in
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetSize(c.w, c.h);
    engine::Screen::SetDpi(c.dpi);
    FitUtils::ChackPhoneType();
    EXPECT_EQ(FitUtils::picCount, c.picCount);
  }
  // picCount is static and TearDown does not touch it, so the test puts it back for those that run
  // later in the same process.
  FitUtils::picCount = 2;
}

// The width-to-height ratios are 0.45, 0.75 and 0.5625. The first expects a match of 0 and the
// others 1, so the limit lies between 0.45 and 0.5625.
TEST_F(CommonUiTest, CanvasAutoFitMatchesWidthOnNarrowScreens) {
  struct Case {
    int w, h;
    float match;
  };
  const Case cases[] = {{1080, 2400, 0.0f}, {1536, 2048, 1.0f}, {1080, 1920, 1.0f}};
  for (const Case& c : cases) {
    engine::SceneManager::Reset();
    engine::Screen::SetSize(c.w, c.h);
    auto detached = std::make_unique<GameObject>("Canvas", std::make_unique<RectTransform>());
    auto* scaler = detached->AddComponent<engine::CanvasScaler>();
    // 0.5 is neither of the expected results, so a fit that left the scaler alone would fail in
    // each case. No frame runs before the check, so the fit has to happen during Attach.
    scaler->SetMatchWidthOrHeight(0.5f);
    detached->AddComponent<CanvasAutoFit>();
    GameObject::Attach(std::move(detached));
    EXPECT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.w << "x" << c.h;
  }
  Ui("Plain")->AddComponent<CanvasAutoFit>();  // without a scaler: nothing
  runner.RunFrames(3);
}

// Anchors are fractions of the screen: the lower edge is 100 / 2000 = 0.05 and the upper one (100
// + 1800) / 2000 = 0.95, while x keeps its full 0 to 1. The top adapter shifts the position
// instead: y goes from -20 down by the 100 px bar to -120, and x stays 30.
TEST_F(CommonUiTest, SafeAreaComponents) {
  engine::Screen::SetSize(1000, 2000);
  engine::Screen::SetSafeArea({0, 100, 1000, 1800});  // 100 px bars below and above
  GameObject* canvasArea = Ui("CanvasArea");
  canvasArea->AddComponent<CanvasSaveArea>();
  GameObject* fit = Ui("Fit");
  fit->AddComponent<SaveAreaAutoFit>();
  GameObject* bottom = Ui("Bottom");
  // A maximum that is not the full stretch shows that this component moves the lower edge and
  // leaves the upper right corner as it was set.
  RectOf(bottom)->SetAnchorMax({0.7f, 0.9f});
  bottom->AddComponent<SaveButtomAreaAutoFit>();
  GameObject* top = Ui("Top");
  RectOf(top)->SetAnchoredPosition({30, -20});
  top->AddComponent<TopSafeAreaAdapter>();
  EXPECT_EQ(RectOf(top)->AnchoredPosition(), Vector2(30, -120));  // at creation
  runner.RunFrames(1);
  EXPECT_EQ(RectOf(canvasArea)->AnchorMin(), Vector2(0, 0.05f));
  EXPECT_EQ(RectOf(canvasArea)->AnchorMax(), Vector2(1, 0.95f));
  EXPECT_EQ(RectOf(fit)->AnchorMin(), Vector2(0, 0.05f));
  EXPECT_EQ(RectOf(fit)->AnchorMax(), Vector2(1, 0.95f));
  EXPECT_EQ(RectOf(bottom)->AnchorMin(), Vector2(0, 0.05f));
  EXPECT_EQ(RectOf(bottom)->AnchorMax(), Vector2(0.7f, 0.9f));
}

TEST_F(CommonUiTest, CustomStateButtonStartsInItsEditorState) {
  // The start state and the image handle are set while the button is still detached, so they are
  // in place when Attach wakes it. The background joins the scene after the button, so at that
  // moment the handle refers to an image outside the scene.
  auto detached = std::make_unique<GameObject>("Tool", std::make_unique<RectTransform>());
  auto bg = std::make_unique<GameObject>("Bg", std::make_unique<RectTransform>());
  auto* image = bg->AddComponent<engine::Image>();
  auto* button = detached->AddComponent<CustomStateButton>();
  button->imgSelectedBg = image->HandleOf<engine::Image>();
  button->isStartSelected = false;
  GameObject* tool = GameObject::Attach(std::move(detached));
  GameObject::Attach(std::move(bg), tool);
  EXPECT_FALSE(button->IsSelected());
  button->SetState(true);
  EXPECT_TRUE(button->IsSelected());
  EXPECT_TRUE(image->GetGameObject()->ActiveSelf());
}

TEST_F(CommonUiTest, NumTextShowsOneImagePerCharacter) {
  // Eleven cells of 10 px lie in one row: digit d starts at x = 10 * d and the plus sign at 100.
  // The x of a sprite therefore tells which character is shown, so "+30" reads as 100, 30, 0.
  engine::Handle<engine::Texture> sheet =
      engine::Texture::Create(110, 10, engine::TextureFormat::RGBA8, "digits");
  GameObject* holder = Ui("Number");
  auto* num = holder->AddComponent<NumTextComponent>();
  // The template builds inactive objects, so the component has to switch its copies on; the
  // ActiveSelf check below relies on this.
  num->numTextPrefab = engine::Template("Digit", [] {
    auto o = std::make_unique<GameObject>("Digit", std::make_unique<RectTransform>());
    o->AddComponent<engine::Image>();
    o->SetActive(false);
    return o;
  });
  for (int d = 0; d < 10; ++d)
    num->numSprites.push_back(engine::Sprite::Create(sheet, {d * 10.0f, 0, 10, 10}));
  num->addSprite = engine::Sprite::Create(sheet, {100, 0, 10, 10});

  // Reads the sprite without asking whether there is one, so it suits only images that have a
  // sprite. The last case uses has_value instead.
  auto spriteX = [&](int i) {
    return num->NumTextObjects()[i]->GetComponent<engine::Image>()->GetSprite()->GetRect().x;
  };
  num->SetNumText("+30");
  ASSERT_EQ(num->NumTextObjects().size(), 3u);
  EXPECT_EQ(spriteX(0), 100.0f);
  EXPECT_EQ(spriteX(1), 30.0f);
  EXPECT_EQ(spriteX(2), 0.0f);
  EXPECT_TRUE(num->NumTextObjects()[0]->ActiveSelf());

  num->SetNumText("7x");  // a non-digit shows as 0; the old images go
  runner.RunFrames(1);
  ASSERT_EQ(num->NumTextObjects().size(), 2u);
  // Three old images and two new ones would make five children; 2 shows that the old ones left the
  // holder and not just the list.
  EXPECT_EQ(holder->ChildCount(), 2);
  EXPECT_EQ(spriteX(0), 70.0f);
  EXPECT_EQ(spriteX(1), 0.0f);

  num->numSprites.resize(3);  // too few sprites: an empty image, no read past the list
  num->SetNumText("9");
  EXPECT_FALSE(num->NumTextObjects()[0]->GetComponent<engine::Image>()->GetSprite().has_value());
}

// The index is the position times 5, rounded: 0.5 gives 2.5 and goes to 2, while 0.7 gives 3.5 and
// goes to 4. Rounding halves up would turn 0.5 into 3 and 0.1 into 1.
TEST_F(CommonUiTest, SnapStopsRoundHalvesToEven) {
  const std::pair<float, int> cases[] = {{0.5f, 2},  {0.7f, 4}, {0.1f, 0}, {0.3f, 2},
                                         {0.92f, 5}, {0.0f, 0}, {1.0f, 5}, {0.55f, 3}};
  for (auto [position, index] : cases) {
    EXPECT_EQ(Veltrane::TesselonEngine::Menu::CenterItemScrollRect::StopIndex(position), index)
        << position;
  }
}

TEST_F(CommonUiTest, ReleasedScrollSnapsToNearestStop) {
  GameObject* view = Ui("Carousel");
  // A view of 100 over a content of 600 leaves 500 to scroll, so the six stops are one view width
  // apart, at steps of 0.2. Inertia is off, which leaves the snap as the one source of movement
  // after a release.
  RectOf(view)->SetSizeDelta({100, 100});
  GameObject* content = Ui("Content", view);
  RectOf(content)->SetSizeDelta({600, 100});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(RectOf(content));
  scroll->vertical = false;
  scroll->inertia = false;
  auto* snap = view->AddComponent<Veltrane::TesselonEngine::Menu::CenterItemScrollRect>();
  runner.RunFrames(1);

  scroll->SetHorizontalNormalizedPosition(0.5f);
  auto event = std::make_shared<engine::PointerEventData>();
  snap->OnBeginDrag(*event);
  EXPECT_TRUE(snap->IsDragging());
  snap->OnEndDrag(*event);
  EXPECT_FALSE(snap->IsDragging());
  runner.RunSeconds(0.5);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.4f, 1e-4f);

  scroll->SetHorizontalNormalizedPosition(0.7f);
  // The release comes without a begin of its own and must still snap: 0.7 * 5 = 3.5 rounds to stop
  // 4, at 0.8.
  snap->OnEndDrag(*event);
  runner.RunSeconds(0.5);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.8f, 1e-4f);
}

TEST_F(CommonUiTest, SpriteSheetPlaysCellsAndStopsWhenNotLooping) {
  engine::Handle<engine::Texture> sheet =
      engine::Texture::Create(80, 70, engine::TextureFormat::RGBA8, "sheet");
  // The sheet of 80 x 70 is cut into 8 columns and 7 rows by the component's own defaults, so a
  // cell is 10 x 10. Its uv rectangle is drawn in by 0.001 on each side, hence the width of 0.125
  // - 0.002.
  auto detached = std::make_unique<GameObject>("Anim", std::make_unique<RectTransform>());
  detached->AddComponent<engine::RawImage>()->SetTexture(sheet);
  auto* anim = detached->AddComponent<UIGridSpriteSheetAnimator>();
  anim->loop = false;
  anim->frames = 3;
  anim->fps = 32.0f;  // two frames of the 1/64 s step per cell
  GameObject* o = GameObject::Attach(std::move(detached));
  auto* raw = o->GetComponent<engine::RawImage>();
  EXPECT_EQ(RectOf(o)->SizeDelta(), Vector2(10, 10));  // one cell, native size
  engine::Rect uv = raw->UvRect();
  EXPECT_NEAR(uv.x, 0.001f, 1e-6f);
  EXPECT_NEAR(uv.y, 6.0f / 7.0f + 0.001f, 1e-6f);  // top row first
  EXPECT_NEAR(uv.width, 0.125f - 0.002f, 1e-6f);

  runner.RunFrames(3);  // OnStarted frame plus one cell
  EXPECT_EQ(anim->CurrentIndex(), 1);
  // Twenty frames are time for ten more cells, far past the last of the three. Without looping the
  // index holds at 2, whose left edge is 2 * 0.125 + 0.001.
  runner.RunFrames(20);
  EXPECT_EQ(anim->CurrentIndex(), 2);  // stays on the last frame
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_NEAR(raw->UvRect().x, 0.25f + 0.001f, 1e-6f);

  // Without a texture it neither shows nor plays.
  auto bare = std::make_unique<GameObject>("Bare", std::make_unique<RectTransform>());
  bare->AddComponent<engine::RawImage>();
  auto* idle = bare->AddComponent<UIGridSpriteSheetAnimator>();
  GameObject::Attach(std::move(bare));
  EXPECT_FALSE(idle->IsPlaying());
}

}  // namespace
