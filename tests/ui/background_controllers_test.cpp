// Background sizing (fit modes, scale limits, cover and contain) and the blur material feed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "ui/background_advanced_controller.h"
#include "ui/background_blur_controller.h"
#include "ui/background_image_controller.h"

namespace {

// Scene, frame loop and time are shared by the whole process, so they are reset before and after
// each test. The runner advances frames by hand, which decides exactly when a controller gets to
// react.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    // The screen is only put back here; the tests that depend on its size set it themselves.
    engine::Screen::Reset();
  }

  // Leaves the render mode at its default, which the overlay cases rely on; the camera test
  // changes it.
  engine::GameObject* CanvasObject() {
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    return canvas;
  }
  static engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  }
  static engine::RectTransform* RectOf(engine::GameObject* o) { return o->GetRectTransform(); }

  // Sets the mode before the first frame, so the controller's first sizing already uses it. The
  // screen size must be set before this call for the same reason.
  AdvancedBackgroundController* Advanced(FitMode mode) {
    engine::GameObject* bg = Ui("Background", CanvasObject());
    bg->AddComponent<engine::Image>();
    auto* controller = bg->AddComponent<AdvancedBackgroundController>();
    controller->fitMode = mode;
    runner.RunFrames(1);
    return controller;
  }

  engine::FixedStepRunner runner;
};

// Sizes may differ by rounding, but the position must be exactly the centre, so each use also
// checks that the controller has not left the picture off-centre.
void ExpectSize(engine::RectTransform* rect, float w, float h) {
  EXPECT_NEAR(rect->SizeDelta().x, w, 0.05f);
  EXPECT_NEAR(rect->SizeDelta().y, h, 0.05f);
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(0, 0));
}

struct FitCase {
  FitMode mode;
  int screenW, screenH;
  float width, height;
};

// The picture is 1920 x 1080 by default. Go by the numbers rather than the mode names:
// KeepAspectCrop takes the smaller of the two screen-to-picture ratios, KeepAspectFit and Stretch
// the larger, and Center a scale of 1. Both sides get the same scale, in Stretch too.
TEST_F(BackgroundTest, FitModesOnOverlayCanvas) {
  // On 4000 x 8000 the ratios are 2.08 and 7.41; the larger is cut to 3, giving 5760 x 3240. On
  // 400 x 800 they are 0.21 and 0.74; the smaller is raised to 0.5, giving 960 x 540.
  const FitCase cases[] = {
      // The smaller ratio: 1080 / 1920 = 0.5625, the whole picture visible.
      {FitMode::KeepAspectCrop, 1080, 2400, 1080.0f, 607.5f},
      // The larger ratio: 2400 / 1080 = 2.222, covering.
      {FitMode::KeepAspectFit, 1080, 2400, 1920.0f * 2400.0f / 1080.0f, 2400.0f},
      {FitMode::Stretch, 1080, 2400, 1920.0f * 2400.0f / 1080.0f, 2400.0f},
      {FitMode::Center, 1080, 2400, 1920.0f, 1080.0f},
      {FitMode::Center, 4000, 500, 1920.0f, 1080.0f},
      // Scale limited to 3: on a huge screen mode 1 no longer covers.
      {FitMode::KeepAspectFit, 4000, 8000, 5760.0f, 3240.0f},
      // Limited to at least 0.5.
      {FitMode::KeepAspectCrop, 400, 800, 960.0f, 540.0f},
      // Screen wider than the picture: mode 0 uses the height ratio.
      {FitMode::KeepAspectCrop, 3840, 1080, 1920.0f, 1080.0f},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::string(FitModeName(c.mode)) + " " + std::to_string(c.screenW) + "x" +
                 std::to_string(c.screenH));
    // Starts each case with an empty scene, so that controllers of earlier cases do not run in its
    // frame. The screen is sized before the controller is made.
    engine::SceneManager::Reset();
    engine::Screen::SetSize(c.screenW, c.screenH);
    AdvancedBackgroundController* controller = Advanced(c.mode);
    ExpectSize(RectOf(controller->GetGameObject()), c.width, c.height);
  }
}

TEST_F(BackgroundTest, FollowsScreenChangesAndModeSwitches) {
  engine::Screen::SetSize(1080, 2400);
  AdvancedBackgroundController* controller = Advanced(FitMode::KeepAspectCrop);
  engine::RectTransform* rect = RectOf(controller->GetGameObject());
  engine::Screen::SetSize(1920, 1080);
  // The controller notices a new screen size during a frame, so one has to run before the check.
  runner.RunFrames(1);
  ExpectSize(rect, 1920.0f, 1080.0f);

  controller->SetFitMode(FitMode::Center);
  ExpectSize(rect, 1920.0f, 1080.0f);
  // The setters act at once, without a frame. Center uses a scale of 1, so the new design size is
  // also the expected size.
  controller->SetOriginalSize({960.0f, 540.0f});
  ExpectSize(rect, 960.0f, 540.0f);

  controller->autoAdjustOnScreenChange = false;
  // Still on the 1920 x 1080 screen, so the scale is 1920 / 960 = 2. Had the controller followed
  // the next change to 3840 x 2160, the ratio of 4 would be limited to 3 and the size would be
  // 2880 x 1620.
  controller->SetFitMode(FitMode::Stretch);
  engine::Screen::SetSize(3840, 2160);
  runner.RunFrames(1);
  ExpectSize(rect, 1920.0f, 1080.0f);  // not followed any more

  // Moved away so that the reset has something to undo. The size expected afterwards is the one
  // given to SetOriginalSize, not the default 1920 x 1080.
  rect->SetAnchoredPosition({5, 5});
  controller->ResetSettings();
  ExpectSize(rect, 960.0f, 540.0f);
}

TEST_F(BackgroundTest, CameraCanvasUsesScalerReference) {
  engine::Screen::SetSize(1080, 2400);
  engine::GameObject* canvas = CanvasObject();
  canvas->GetComponent<engine::Canvas>()->SetRenderMode(
      engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
  engine::GameObject* bg = Ui("Background", canvas);
  bg->AddComponent<engine::Image>();
  auto* controller = bg->AddComponent<AdvancedBackgroundController>();
  controller->fitMode = FitMode::Stretch;
  runner.RunFrames(1);
  // Under a camera canvas the scaler's reference resolution counts, so the height is 1920 and not
  // the screen's 2400.
  EXPECT_EQ(controller->GetScreenSize(), engine::Vector2(1080, 1920));
  // The larger ratio is 1920 / 1080 = 1.78, which makes the width about 3413.
  ExpectSize(RectOf(bg), 1920.0f * 1920.0f / 1080.0f, 1920.0f);
}

TEST_F(BackgroundTest, DebugLinesAndDisplayInfo) {
  engine::Screen::SetSize(1080, 2400);
  AdvancedBackgroundController* controller = Advanced(FitMode::KeepAspectCrop);
  // Started after the controller's first frame, so that only the lines of the three calls below
  // are compared.
  engine::LogCapture log;
  controller->ToggleDebugInfo();
  controller->AdjustBackgroundSize();
  controller->ToggleDebugInfo();
  // The whole list is compared: sizing is reported while debug output is on, and each switch
  // reports its new state. The scale 0.5625 is printed with two digits as 0.56.
  EXPECT_EQ(log.Texts(),
            (std::vector<std::string>{
                "调试信息: 开启",
                "背景图调整: 模式=KeepAspectCrop, 屏幕(1080x2400), 背景(1080x607.5), 缩放=0.56, "
                "位置=(0.00, 0.00)",
                "调试信息: 关闭"}));
  // Debug output is off again by now; this text does not depend on it.
  EXPECT_EQ(controller->GetDisplayInfo(),
            "模式: KeepAspectCrop\n屏幕: 1080x2400\n背景: 1080x607.5\n缩放: 0.56");
}

TEST_F(BackgroundTest, MissingImageAndDegenerateSizes) {
  engine::Screen::SetSize(1080, 2400);
  // Started before the component is added, so the error is caught whether it is logged on adding
  // or in the first frame.
  engine::LogCapture log;
  engine::GameObject* bg = Ui("Background", CanvasObject());
  bg->AddComponent<AdvancedBackgroundController>();
  runner.RunFrames(1);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, AdvancedBackgroundController::kMissingImageError));
  // 100 x 100 is the size a new rectangle starts with.
  ExpectSize(RectOf(bg), 100.0f, 100.0f);  // untouched

  // A zero design size must not turn the rectangle into NaN.
  AdvancedBackgroundController* second = Advanced(FitMode::KeepAspectFit);
  // Dividing by a width of 0 would give an infinite ratio, and infinity times 0 is NaN. The size
  // from the first frame has to stay instead, 1920 * 2400 / 1080 or about 4267 wide.
  second->SetOriginalSize({0.0f, 1080.0f});
  engine::Vector2 size = RectOf(second->GetGameObject())->SizeDelta();
  // EXPECT_NEAR also fails for NaN, since no comparison with NaN is true.
  EXPECT_NEAR(size.x, 1920.0f * 2400.0f / 1080.0f, 0.05f);
}

struct FillCase {
  ScaleMode mode;
  bool allowEnlarge;
  float parentW, parentH;
  float width, height;
};

TEST_F(BackgroundTest, ImageControllerCoverAndContain) {
  // The default design size is 1476 x 2592. In a 1440 x 3200 parent the ratios are 0.976 and
  // 1.235: Cover takes the larger and gives about 1822 x 3200, Contain the smaller and gives about
  // 1440 x 2529. In a 1080 x 1920 parent the picture is already larger both ways and is not
  // shrunk, whatever the mode.
  const FillCase cases[] = {
      {ScaleMode::Cover, true, 1080, 1920, 1476, 2592},  // already large enough: kept
      {ScaleMode::Contain, true, 1080, 1920, 1476, 2592},
      {ScaleMode::Cover, true, 1440, 3200, 1476.0f * 3200.0f / 2592.0f, 3200},
      {ScaleMode::Contain, true, 1440, 3200, 1440, 2592.0f * 1440.0f / 1476.0f},
      {ScaleMode::Cover, false, 1440, 3200, 1476, 2592},  // never enlarged
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.parentW) + "x" + std::to_string(c.parentH));
    engine::SceneManager::Reset();
    engine::GameObject* parent = Ui("Parent", nullptr);
    // This controller measures its parent's rectangle, so the cases need neither a canvas nor a
    // screen size.
    RectOf(parent)->SetSizeDelta({c.parentW, c.parentH});
    engine::GameObject* bg = Ui("Background", parent);
    bg->AddComponent<engine::Image>();
    auto* controller = bg->AddComponent<BackgroundImageController>();
    controller->scaleMode = c.mode;
    controller->allowEnlarge = c.allowEnlarge;
    runner.RunFrames(1);
    ExpectSize(RectOf(bg), c.width, c.height);
  }
}

TEST_F(BackgroundTest, ImageControllerWithoutSizeOrParentTarget) {
  engine::Screen::SetSize(2000, 3000);
  engine::GameObject* root = engine::GameObject::Create("Plain");
  engine::GameObject* bg = Ui("Background", root);  // parent without a rectangle: the screen
  bg->AddComponent<engine::Image>();
  auto* controller = bg->AddComponent<BackgroundImageController>();
  // Against the 2000 x 3000 screen the ratios are 2 and 3. The mode is left at its default, which
  // covers, so the larger one makes the square 3000 x 3000.
  controller->originalSize = {1000.0f, 1000.0f};
  runner.RunFrames(1);
  ExpectSize(RectOf(bg), 3000.0f, 3000.0f);

  // No design size and no sprite: nothing changes.
  engine::GameObject* empty = Ui("Empty", root);
  empty->AddComponent<engine::Image>();
  empty->AddComponent<BackgroundImageController>()->originalSize = {0.0f, 0.0f};
  runner.RunFrames(1);
  ExpectSize(RectOf(empty), 100.0f, 100.0f);
}

TEST_F(BackgroundTest, BlurFeedsItsMaterialOrRefusesOthers) {
  // Has to come first: the shader is looked up by name below, and the material is created from
  // that name as well.
  BackgroundBlurController::RegisterShader();
  const engine::Shader* shader = engine::Shader::Find(BackgroundBlurController::kShaderName);
  ASSERT_NE(shader, nullptr);
  int declared = 0;
  for (const auto& u : shader->Uniforms()) {
    if (u.name == "_BlurSize" || u.name == "_Opacity" || u.name == "_TintColor") ++declared;
  }
  // The three names are the ones the controller writes to; further uniforms would not disturb the
  // count.
  EXPECT_EQ(declared, 3);

  engine::GameObject* canvas = CanvasObject();
  engine::GameObject* good = Ui("Blur", canvas);
  // The test keeps its own pointer to the material, to read back what the controller has written
  // into it.
  auto material = std::make_shared<engine::Material>(BackgroundBlurController::kShaderName);
  good->AddComponent<engine::Image>()->SetMaterial(material);
  auto* blur = good->AddComponent<BackgroundBlurController>();
  blur->blurSize = 5.0f;
  blur->tintColor = engine::Color(0.5f, 0.25f, 1.0f, 1.0f);

  engine::GameObject* bad = Ui("Plain", canvas);
  // This material uses another shader, so its controller must report an error instead of feeding
  // it.
  bad->AddComponent<engine::Image>()->SetMaterial(std::make_shared<engine::Material>("UI/Default"));
  bad->AddComponent<BackgroundBlurController>();

  engine::LogCapture log;
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(material->GetFloat("_BlurSize"), 5.0f);
  // The test has not set the opacity yet, so this is the controller's default.
  EXPECT_FLOAT_EQ(material->GetFloat("_Opacity"), 0.8f);
  EXPECT_EQ(material->GetColor("_TintColor"), engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
  // A plain field is changed and no method called, so the controller has to pass its values on
  // again in the next frame.
  blur->opacity = 0.25f;
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(material->GetFloat("_Opacity"), 0.25f);
  // Exactly one error after two frames: the controller with the wrong material complains once and
  // not in each frame, and the other one not at all.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{BackgroundBlurController::kMissingMaterialError});
}

}  // namespace
