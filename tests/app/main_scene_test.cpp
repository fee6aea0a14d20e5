// The main scene: its canvases and controllers, the services and how they are wired together.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "services/audio_repository.h"
#include "services/audio_service.h"
#include "services/data_handler.h"
#include "services/effect_repository.h"
#include "services/effect_service.h"
#include "ui/gameplay_menu_controller.h"
#include "ui/main_menu_controller.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/popup_menu_controller.h"
#include "ui/sub_view_menu_controller.h"
#include "ui/tween_position.h"

namespace TesselonApp::testing {
namespace {

namespace Menu = Veltrane::TesselonEngine::Menu;
namespace Services = Veltrane::TesselonEngine::Services;
using Settings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
using Tesselon::Scripts::Menu::MenuControllers::GameMenuController;
using Tesselon::Scripts::Menu::MenuControllers::PopupMenuController;

// Searches only the top-level objects of the active scene and gives back the first with that name,
// or nullptr. The slide test dereferences the result without checking it, so it must ask for
// canvases that exist.
engine::GameObject* Root(const std::string& name) {
  for (engine::GameObject* root : engine::SceneManager::ActiveScene().Roots()) {
    if (root->Name() == name) return root;
  }
  return nullptr;
}

TEST_F(MainSceneTest, FourCanvasesRegisterTheirControllersUnderTheirNames) {
  // `on` is the expected state of the raycaster, not of the object: a canvas that is off stays
  // active and merely has its raycaster disabled.
  struct Case {
    const char* name;
    Menu::MenuController* controller;
    const std::string& published;
    bool on;
  };
  // Each controller is looked up by its concrete type under the canvas name. The main menu must
  // stay first, because the check after the loop takes cases[0] as the active controller.
  const std::vector<Case> cases = {
      {"MainMenuCanvas",
       Menu::MenuController::GetMenuController<Menu::MainMenuController>("MainMenuCanvas"),
       Settings::MainMenuControllerName, true},
      {"SubViewMenuCanvas",
       Menu::MenuController::GetMenuController<Menu::SubViewController>("SubViewMenuCanvas"),
       Settings::SubViewControllerName, false},
      {"GameplayCanvas",
       Menu::MenuController::GetMenuController<GameMenuController>("GameplayCanvas"),
       Settings::GameplayMenuControllerName, false},
      {"PopupMenuCanvas",
       Menu::MenuController::GetMenuController<PopupMenuController>("PopupMenuCanvas"),
       Settings::PopupMenuControllerName, false},
  };
  // The trace adds the canvas name to a failure message, since the same lines run for each case. A
  // failed ASSERT inside the loop ends the whole test, so the canvases after it are not checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.controller, nullptr);
    engine::GameObject* canvas = c.controller->GetGameObject();
    EXPECT_EQ(canvas, Root(c.name));
    EXPECT_EQ(c.published, c.name);
    EXPECT_TRUE(canvas->ActiveInHierarchy());  // created and registered, even when switched off
    ASSERT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // The layout is made for 1080 x 1920 units while the test screen is 540 x 960 pixels, so one
    // unit is half a pixel.
    EXPECT_EQ(scaler->ReferenceResolution(), engine::Vector2(1080.0f, 1920.0f));
    ASSERT_NE(c.controller->GetRaycaster(), nullptr);
    EXPECT_EQ(c.controller->GetRaycaster()->IsEnabled(), c.on);
    // The slide sits on the content root, the canvas's first child.
    ASSERT_NE(c.controller->GetTween(), nullptr);
    EXPECT_EQ(c.controller->GetTween()->GetGameObject(), canvas->GetChild(0));
    EXPECT_EQ(canvas->GetChild(0)->Name(), kContentName);
  }
  EXPECT_EQ(Menu::MenuController::ActiveMenuController(), cases[0].controller);
  // Screen and reference have the same shape (1080 / 540 = 1920 / 960 = 2), so the canvas measures
  // exactly the reference size, with no extra width or height.
  EXPECT_EQ(Menu::MenuController::CanvasSizeDelta(), engine::Vector2(1080.0f, 1920.0f));
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

// Positions are measured on the content root, because that is what the slide moves; the canvas
// object itself is only switched on or off.
TEST_F(MainSceneTest, SwitchedOffCanvasesKeepTheirContentOutOfSightUntilTheySlideIn) {
  // Takes the x of corner 0 as the left edge. On the 540 pixel wide screen, 0 means flush with the
  // left side, and 540 or more means wholly past the right side.
  auto contentLeft = [](const char* canvas) {
    auto* rect = dynamic_cast<engine::RectTransform*>(Root(canvas)->GetChild(0)->GetTransform());
    return rect->GetWorldCorners()[0].x;  // screen pixels
  };
  EXPECT_EQ(contentLeft("MainMenuCanvas"), 0.0f);
  // A lower bound is enough here: how far beyond the right edge the content waits does not matter.
  EXPECT_GE(contentLeft("SubViewMenuCanvas"), 540.0f);
  EXPECT_GE(contentLeft("GameplayCanvas"), 540.0f);
  EXPECT_EQ(contentLeft("PopupMenuCanvas"), 0.0f);  // popups show over any canvas

  // The first slide brings the content in from the right and sends the main menu's out.
  Menu::MenuController::SwitchFromToCanvas("MainMenuCanvas", "GameplayCanvas", "NoSuchOverlay",
                                           nullptr);
  // Half a second of frames lets the slide reach its end. The position is then the result of an
  // animation in floats, hence the tolerance of a thousandth of a pixel below.
  runner->RunSeconds(0.5);
  EXPECT_NEAR(contentLeft("GameplayCanvas"), 0.0f, 1e-3f);
  // The canvas that slid out is deactivated as a whole object, unlike the switched-off canvases at
  // launch, which are still active.
  EXPECT_FALSE(Root("MainMenuCanvas")->ActiveSelf());
  EXPECT_EQ(Menu::MenuController::ActiveMenuController(),
            Menu::MenuController::GetMenuController("GameplayCanvas"));
}

// The ASSERT lines guard pointers and hooks that the following lines use, while the EXPECT lines
// let the test go on and report further gaps.
TEST_F(MainSceneTest, ServicesAreWiredToTheDataHubAndTheSharedAudioDevice) {
  ASSERT_NE(engine::EventSystem::Current(), nullptr);
  Services::DataHandler* hub = Services::DataHandler::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->AudioRepository(), nullptr);
  // The sound is looked up by the same name that is played through the hook further down.
  EXPECT_NE(hub->AudioRepository()->GetByName("menu-back"), nullptr);
  ASSERT_NE(hub->EffectRepository(), nullptr);
  for (const char* id : {"snap", "good", "excellent", "great"})
    EXPECT_NE(hub->EffectRepository()->GetByName(id), nullptr) << id;
  EXPECT_FALSE(hub->puzzleSettingsObjects.empty());
  EXPECT_NE(hub->CategoryRepository(), nullptr);

  Services::AudioService* audio = Services::AudioService::Instance();
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(audio->audioSource(), nullptr);
  // Raw pointers are compared to prove identity: the source and the mixer must hold the fixture's
  // own device, or the play count below would watch the wrong one.
  EXPECT_EQ(audio->audioSource()->device.get(), device.get());
  ASSERT_NE(audio->mixer, nullptr);
  EXPECT_EQ(audio->mixer->Device().get(), device.get());
  EXPECT_NE(Services::EffectService::Instance(), nullptr);

  // The screen framework reaches the services through the hooks the scene installs.
  ASSERT_TRUE(Menu::MenuController::uiRepositoryLookup);
  // The hook must hand out the hub's own repository, not merely one with equal content.
  EXPECT_EQ(Menu::MenuController::uiRepositoryLookup(), hub->UIRepository());
  ASSERT_TRUE(Menu::MenuOverlay::playSfx);
  Menu::MenuOverlay::playSfx("menu-back", 1.0f, -1);
  // Exactly one play also shows that starting the scene had played nothing on this device before
  // the hook was called.
  ASSERT_EQ(device->Plays().size(), 1u);

  // The board area is the gameplay canvas in screen pixels.
  const engine::Rect area =
      Veltrane::TesselonEngine::Tools::Settings::PuzzleSettings::PuzzlePanelRect;
  // The static rectangle and the one the gameplay controller remembers must agree. With 1080 x
  // 1920 units at half scale, the area is the full 540 x 960 screen from the origin.
  EXPECT_EQ(area, GameMenuController::LastPuzzlePanelRect());
  EXPECT_EQ(area, engine::Rect(0.0f, 0.0f, 540.0f, 960.0f));
  EXPECT_TRUE(UnexpectedErrors(logs).empty()) << ::testing::PrintToString(UnexpectedErrors(logs));
}

}  // namespace
}  // namespace TesselonApp::testing
