// Canvas controllers: registration, switching canvases on and off, the slides between them, and
// what each canvas subclass publishes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "ui/gameplay_menu_controller.h"
#include "ui/internal_app_settings.h"
#include "ui/main_menu_controller.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/popup_menu_controller.h"
#include "ui/sub_view_menu_controller.h"
#include "ui/tween_position.h"

namespace Veltrane::TesselonEngine::Menu {
namespace {

using engine::GameObject;
using engine::RectTransform;
using Settings = Tools::Settings::InternalAppSettings;
using Tesselon::Scripts::Menu::MenuControllers::GameMenuController;
using Tesselon::Scripts::Menu::MenuControllers::PopupMenuController;

// Both the slide distance and the expected positions derive from this width. An entering canvas
// starts at 1080, and a leaving one ends at -540, which is half of it.
constexpr float kWidth = 1080.0f;

// Pass nullptr as the parent for an object that stands outside a canvas, as the screen mask below
// does.
GameObject* UiObject(const std::string& name, GameObject* parent) {
  return GameObject::CreateWith<RectTransform>(name, parent);
}

class MenuCanvasTest : public ::testing::Test {
 protected:
  // Scenes, frame loop and clock are process-wide, so they are reset both before and after a test.
  // That way a test neither inherits canvases registered by an earlier one nor leaves its own
  // behind.
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }
  void TearDown() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    // Creating a controller subclass overwrites these static names. Without the reset, the
    // defaults test would depend on which test ran before it.
    Settings::ResetControllerNames();
    // An installed sink captures a local of its test by reference, so it must not stay behind for
    // a later test's canvas to call.
    GameMenuController::puzzlePanelRectSink = nullptr;
  }

  // A canvas of kWidth x 1920 with a raycaster, a content root carrying a 0.25 s slide (16
  // frames), and one hidden overlay "Panel" in the content.
  template <class C = MenuController>
  C* Canvas(const std::string& name, bool active, bool withSlide = true) {
    // The tree is built detached and its controller is created on Attach, so flags and children
    // have to be in place before that call.
    auto root = std::make_unique<GameObject>(name, std::make_unique<RectTransform>());
    root->GetRectTransform()->SetSizeDelta({kWidth, 1920});
    root->AddComponent<engine::GraphicRaycaster>();
    C* controller = root->AddComponent<C>();
    // Set before Attach because registration reads it to decide which canvas is the active one and
    // whose raycaster stays on.
    controller->active = active;
    GameObject* content = UiObject("Content", root.get());
    if (withSlide) content->AddComponent<Tween::PositionTween>()->playbackTime = 0.25f;
    GameObject* panel = UiObject("Panel", content);
    panel->AddComponent<MenuOverlay>();
    // Starts hidden, so the panel becomes current only when a switch opens it by name.
    panel->SetActive(false);
    GameObject::Attach(std::move(root));
    // The raw pointer stays valid after the move, since moving the unique_ptr hands over ownership
    // without relocating the object.
    return controller;
  }

  // The slide moves the content root, not the canvas object. This reads child 0, so "Content" must
  // stay the first child that Canvas() adds.
  static float ContentX(MenuController* c) {
    return static_cast<RectTransform*>(c->GetGameObject()->GetChild(0)->GetTransform())
        ->AnchoredPosition()
        .x;
  }
  static bool RaycasterOn(MenuController* c) { return c->GetRaycaster()->IsEnabled(); }
  // Reads the object's own flag. A canvas can have this on while its raycaster is off, so the
  // tests check the two separately.
  static bool ObjectOn(MenuController* c) { return c->GetGameObject()->ActiveSelf(); }

  // Sixteen frames cover a 0.25 s slide, which makes one frame 1/64 s. The frame counts below rely
  // on that step.
  engine::FixedStepRunner runner;
  engine::LogCapture logs;
};

TEST_F(MenuCanvasTest, RegistrationActiveCanvasAndRaycasters) {
  MenuController* main = Canvas("Main", true);
  MenuController* game = Canvas("Game", false);
  EXPECT_EQ(MenuController::GetMenuController("Main"), main);
  EXPECT_EQ(MenuController::GetMenuController("Game"), game);
  EXPECT_EQ(MenuController::GetMenuController("Nope"), nullptr);
  EXPECT_EQ(MenuController::ActiveMenuController(), main);
  EXPECT_TRUE(RaycasterOn(main));
  EXPECT_FALSE(RaycasterOn(game));
  EXPECT_TRUE(ObjectOn(game));  // registered and created; only its input is off
  EXPECT_EQ(MenuController::CanvasSizeDelta(), engine::Vector2(kWidth, 1920));
  // A lookup by class answers only a controller of that class.
  EXPECT_EQ(MenuController::GetMenuController<GameMenuController>("Main"), nullptr);
}

TEST_F(MenuCanvasTest, ForwardSlidePositionsOverTime) {
  MenuController* main = Canvas("Main", true);
  MenuController* game = Canvas("Game", false);
  // One frame lets the freshly attached objects start before the switch is asked for.
  runner.RunFrames(1);
  auto data = std::make_shared<MenuOverlayOpenData>();
  MenuController::SwitchFromToCanvas("Main", "Game", "Panel", data);

  // Active canvas, input and overlay change within the call itself, before a frame has run. Only
  // the movement takes time.
  EXPECT_EQ(MenuController::ActiveMenuController(), game);
  EXPECT_TRUE(RaycasterOn(game));
  EXPECT_FALSE(RaycasterOn(main));
  EXPECT_TRUE(main->GetTween()->isPlaying());
  EXPECT_EQ(game->CurrentOverlay()->Name(), "Panel");
  // Compares shared pointers, so the overlay must hold the very object passed to the switch and
  // not a copy of its contents.
  EXPECT_EQ(game->CurrentOverlay()->OpenData(), data);

  // Content roots are centred with the canvas size; the target enters from the right and the
  // leaving canvas moves half a width to the left.
  auto* content = static_cast<RectTransform*>(game->GetGameObject()->GetChild(0)->GetTransform());
  EXPECT_EQ(content->AnchorMin(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(content->SizeDelta(), engine::Vector2(kWidth, 1920));
  struct Step {
    int frames;
    float gameX, mainX;
  };
  // The frame counts are increments, giving totals of 0, 4, 8 and 16. After 4 of 16 frames a
  // quarter of the way is done: the game canvas is at 1080 - 270 = 810 and the main one at -540 /
  // 4 = -135.
  const Step steps[] = {{0, kWidth, 0}, {4, 810, -135}, {4, 540, -270}, {8, 0, -540}};
  for (const Step& s : steps) {
    runner.RunFrames(s.frames);
    EXPECT_FLOAT_EQ(ContentX(game), s.gameX);
    EXPECT_FLOAT_EQ(ContentX(main), s.mainX);
  }
  EXPECT_FALSE(ObjectOn(main));  // off once its backward slide reached its start
  EXPECT_TRUE(ObjectOn(game));
}

TEST_F(MenuCanvasTest, BackSlideMirrorsTheForwardOne) {
  MenuController* main = Canvas("Main", true);
  MenuController* game = Canvas("Game", false);
  runner.RunFrames(1);
  MenuController::SwitchFromToCanvas("Main", "Game", "Panel", nullptr);
  // Runs the forward slide to its end, so main rests at -540 with its object off when the way back
  // begins.
  runner.RunFrames(16);

  MenuController::SwitchBackToCanvas("Game", "Main", "", nullptr);
  EXPECT_EQ(MenuController::ActiveMenuController(), main);
  // The forward slide had switched this object off, so going back has to switch it on again before
  // it can slide in.
  EXPECT_TRUE(ObjectOn(main));
  EXPECT_TRUE(RaycasterOn(main));
  EXPECT_FALSE(RaycasterOn(game));
  EXPECT_EQ(main->CurrentOverlay(), nullptr);  // "" opens nothing
  struct Step {
    int frames;
    float gameX, mainX;
  };
  // Both canvases retrace the same line. Halfway, after 8 of 16 frames, they are at 540 and -270,
  // the same pair the forward slide passes at its midpoint.
  const Step steps[] = {{0, 0, -540}, {8, 540, -270}, {8, kWidth, 0}};
  for (const Step& s : steps) {
    runner.RunFrames(s.frames);
    EXPECT_FLOAT_EQ(ContentX(game), s.gameX);
    EXPECT_FLOAT_EQ(ContentX(main), s.mainX);
  }
  EXPECT_FALSE(ObjectOn(game));
  // An unknown overlay name logs an error, so an empty log shows that "" is skipped and not looked
  // up.
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Error).empty());
}

TEST_F(MenuCanvasTest, ReversingASlideMidwayContinuesFromWhereItIs) {
  Canvas("Main", true);
  MenuController* game = Canvas("Game", false);
  runner.RunFrames(1);
  MenuController::SwitchFromToCanvas("Main", "Game", "Panel", nullptr);
  runner.RunFrames(4);  // game at 810
  // The member SetActive turns just this canvas, without naming a partner. Nothing moves in the
  // call itself, hence 810 again on the next line.
  game->SetActive(false);
  EXPECT_FLOAT_EQ(ContentX(game), 810);
  // A quarter of the slide had been played, so at the same pace the way back takes 4 frames.
  // Running 12 also shows that the content rests at kWidth afterwards.
  runner.RunFrames(12);
  EXPECT_FLOAT_EQ(ContentX(game), kWidth);
  EXPECT_FALSE(ObjectOn(game));
}

TEST_F(MenuCanvasTest, SwitchToTheCanvasAlreadyOnOnlyOpensTheOverlay) {
  MenuController* main = Canvas("Main", true);
  MenuController* game = Canvas("Game", false);
  runner.RunFrames(1);
  // Main is both the target and the canvas already on, so neither tween may start, yet the overlay
  // request still goes through.
  MenuController::SwitchFromToCanvas("Game", "Main", "Panel", nullptr);
  EXPECT_FALSE(main->GetTween()->isPlaying());
  EXPECT_FALSE(game->GetTween()->isPlaying());
  EXPECT_EQ(main->CurrentOverlay()->Name(), "Panel");
  EXPECT_EQ(MenuController::ActiveMenuController(), main);
}

TEST_F(MenuCanvasTest, SwitchGuardsUnknownCanvasesAndMissingSlides) {
  MenuController* main = Canvas("Main", true);
  MenuController* bare = Canvas("Bare", false, /*withSlide=*/false);
  runner.RunFrames(1);

  // Names that are not registered: said, and nothing moves.
  MenuController::SwitchFromToCanvas("Main", "Nowhere", "Panel", nullptr);
  // Here the target exists and the leaving canvas does not. The whole switch is dropped, so
  // "Panel" is not opened on Main either.
  MenuController::SwitchBackToCanvas("Gone", "Main", "Panel", nullptr);
  EXPECT_EQ(logs.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Menu controller not found: Nowhere",
                                      "Menu controller not found: Gone"}));
  EXPECT_EQ(MenuController::ActiveMenuController(), main);
  EXPECT_EQ(main->CurrentOverlay(), nullptr);
  MenuController::SetActive("Nowhere", true);  // quietly nothing

  // A canvas without a slide switches at once.
  logs.Clear();
  // Main has a slide and Bare has none, so the warning names Bare on the way in and again on the
  // way out.
  MenuController::SwitchFromToCanvas("Main", "Bare", "Panel", nullptr);
  EXPECT_EQ(MenuController::ActiveMenuController(), bare);
  EXPECT_EQ(bare->CurrentOverlay()->Name(), "Panel");
  MenuController::SwitchBackToCanvas("Bare", "Main", "", nullptr);
  // No frame has run since the call. With no slide to wait for, the object goes off immediately.
  EXPECT_FALSE(ObjectOn(bare));
  EXPECT_FALSE(RaycasterOn(bare));
  EXPECT_EQ(logs.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Menu controller has no slide tween: Bare",
                                      "Menu controller has no slide tween: Bare"}));
}

TEST_F(MenuCanvasTest, SecondControllerUnderATakenNameStaysOutAndTakesNoInput) {
  // The holder of the name is inactive and the newcomer asks to be active. A refused controller
  // must not become the active canvas through that flag, so the active one remains null.
  MenuController* first = Canvas("Main", false);
  MenuController* second = Canvas("Main", true);
  EXPECT_EQ(logs.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Menu controller name already registered: Main"});
  EXPECT_EQ(MenuController::GetMenuController("Main"), first);
  EXPECT_EQ(MenuController::ActiveMenuController(), nullptr);
  EXPECT_FALSE(RaycasterOn(second));

  // Once the first one is gone, the name is free again.
  engine::Destroy(first->GetGameObject());
  engine::Destroy(second->GetGameObject());
  // Destruction is carried out by the frame loop, so the name is claimed again only after a frame
  // has passed.
  runner.RunFrames(1);
  logs.Clear();
  MenuController* third = Canvas("Main", true);
  EXPECT_TRUE(logs.Texts(engine::LogLevel::Error).empty());
  EXPECT_EQ(MenuController::GetMenuController("Main"), third);
  EXPECT_EQ(MenuController::ActiveMenuController(), third);
}

TEST_F(MenuCanvasTest, SubclassesPublishTheirNamesAndTheBoardArea) {
  engine::Rect sunk;
  GameMenuController::puzzlePanelRectSink = [&](const engine::Rect& r) { sunk = r; };
  GameObject* mask = UiObject("ScreenMask", nullptr);
  // Switched off here so that finding it on later proves the main controller did it.
  mask->SetActive(false);

  // The main canvas's screen mask is set in the editor, before creation.
  auto root = std::make_unique<GameObject>("MyMain", std::make_unique<RectTransform>());
  // Assembled by hand because Canvas() attaches before returning, which would leave no moment to
  // set the mask beforehand.
  auto* mainController = root->AddComponent<MainMenuController>();
  mainController->active = true;
  mainController->screenMaskPrefab = mask->GetHandle();
  GameObject::Attach(std::move(root));

  // These three are inactive, yet they still publish their names, since publishing belongs to
  // creation and not to being switched on.
  Canvas<SubViewController>("MySub", false);
  Canvas<PopupMenuController>("MyPopups", false);
  // The canvas is 1080 by 1920 around the world origin, so the reported rect starts at (-540,
  // -960) and has the canvas size.
  Canvas<GameMenuController>("MyGame", false);

  EXPECT_EQ(Settings::MainMenuControllerName, "MyMain");
  EXPECT_EQ(Settings::SubViewControllerName, "MySub");
  EXPECT_EQ(Settings::PopupMenuControllerName, "MyPopups");
  EXPECT_EQ(Settings::GameplayMenuControllerName, "MyGame");
  EXPECT_TRUE(mask->ActiveSelf());
  // Measured at creation: the rect from its bottom-left to its top-right world corner.
  EXPECT_EQ(sunk, engine::Rect(-kWidth / 2, -960, kWidth, 1920));
  EXPECT_EQ(GameMenuController::LastPuzzlePanelRect(), sunk);
  EXPECT_NE(MenuController::GetMenuController<PopupMenuController>("MyPopups"), nullptr);
  // A lookup by the base class also answers a subclass. The type has to fit, not match exactly.
  EXPECT_NE(MenuController::GetMenuController<MenuController>("MyGame"), nullptr);
}

// Holds in whatever order the tests run because TearDown restores the four controller names.
TEST_F(MenuCanvasTest, SettingsTableDefaults) {
  EXPECT_EQ(Settings::MainMenuControllerName, "MainMenuCanvas");
  EXPECT_EQ(Settings::SubViewControllerName, "SubViewMenuCanvas");
  EXPECT_EQ(Settings::GameplayMenuControllerName, "GameplayCanvas");
  EXPECT_EQ(Settings::PopupMenuControllerName, "PopupMenuCanvas");
  // Overlays are opened by comparing names, so these are checked as exact strings. A changed value
  // would no longer find its panel.
  const std::vector<std::pair<std::string, std::string>> names = {
      {Settings::ChooseDiffcultPanelGameOverlayName, "ChooseDiffcultPanel"},
      {Settings::GamePanelGameOverlayName, "GamePanel"},
      {Settings::CategoryDetailPanelGameOverlayName, "CategoryDetailPanel"},
      {Settings::CollectionsPanelGameOverlayName, "CollectionsPanel"},
      {Settings::CollectionDetailPanelGameOverlayName, "CollectionDetailPanel"},
      {Settings::SettingsPanelOverlayName, "SettingsPanel"},
      {Settings::SubscribePanelGameOverlayName, "SubscribePanel"},
      {Settings::HomePanelMainOverlayName, "HomePanel"},
      {Settings::DailyPanelMainOverlayName, "DailyPanel"},
      {Settings::MyPuzzlesPanelMainOverlayName, "MyPuzzlesPanel"},
  };
  for (const auto& [value, expected] : names)
    EXPECT_EQ(value, expected);
  EXPECT_EQ(Settings::TargetFramerate, 120);
  EXPECT_EQ(Settings::HomeTabRandomPuzzleCount, 6);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Menu
