#pragma once
// The game screen as the app builds it, headless, opened on a built-in picture, for the tests of
// defects found by playing it with a mouse and a resizable window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene/game_launcher.h"
#include "app/scene/game_templates.h"
#include "app_test_support.h"
#include "engine/input/input_injector.h"
#include "game/game_panel.h"
#include "game/puzzle_pieces_panel.h"
#include "puzzle/board/puzzle.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace TesselonApp::testing {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;

class GameScreenTest : public CleanEngineTest {
 protected:
  using GamePanel = Tesselon::Scripts::Menu::Panel::View::GamePanel;
  using SaveAppService = Veltrane::TesselonEngine::Services::SaveAppService;
  using SaveGameService = Veltrane::TesselonEngine::Services::SaveGameService;

  virtual engine::Vector2 ScreenSize() const { return {540, 960}; }
  // What must run before the scene is built (a content service for the library behind it).
  virtual void BeforeScene() {}

  void SetUp() override {
    CleanEngineTest::SetUp();
    engine::DataFolder::Set(data.Path());
    BeforeScene();
    if (HasFatalFailure()) return;
    scene = std::make_unique<HeadlessMainScene>(
        HeadlessMainSceneOptions{.width = static_cast<int>(ScreenSize().x),
                                 .height = static_cast<int>(ScreenSize().y),
                                 .startOnGame = true});
    inject = std::make_unique<engine::InputInjector>(engine::Input::System());
    device = scene->AudioDevice();
    runner = &scene->Runner();
    panel = scene->FindGamePanel();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    runner = nullptr;
    inject.reset();
    scene.reset();
    CleanEngineTest::TearDown();
  }

  // Frames with the injector's clock moving along, so the wheel pinch's idle time passes.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      inject->AdvanceTime(engine::InputInjector::kDefaultStep);
      runner->RunFrames(1);
    }
  }

  void Open(int pieces = 36) {
    ASSERT_TRUE(scene->OpenGame({kPicture, pieces}, 600));
    Frame(40);
  }

  Gameplay::Puzzle* Board() const { return panel->Puzzle(); }
  Gameplay::PuzzlePiecesPanel* Tray() const {
    return dynamic_cast<Gameplay::PuzzlePiecesPanel*>(panel->puzzlePiecesPanel.Get());
  }
  static engine::Vector2 Screen2(engine::Vector3 world) { return {world.x, world.y}; }

  const std::string kPicture = GameStartRequest::FromOptions(engine::LaunchOptions{}).pictureCode;

  engine::ScopedMemoryPreferences preferences;
  std::unique_ptr<HeadlessMainScene> scene;
  std::unique_ptr<engine::InputInjector> inject;
  std::shared_ptr<engine::NullAudioDevice> device;
  engine::FixedStepRunner* runner = nullptr;
  GamePanel* panel = nullptr;
};

}  // namespace TesselonApp::testing
