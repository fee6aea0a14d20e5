/*
 * Sets the engine up around the main scene, loads it and steps it by hand. The constructor
 * installs device, screen size and services before the load, because building the scene relies on
 * them, then runs one frame. OpenGame finds panel and launcher in that scene and steps the same
 * runner. The destructor takes things down from the runner inward, with the engine reset last.
 */
#include "app/scene/headless_main_scene.h"

#include <utility>

#include "app/scene/game_launcher.h"
#include "app/scene/main_scene.h"
#include "engine/app/engine_reset.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "game/game_panel.h"

namespace TesselonApp {

HeadlessMainScene::HeadlessMainScene(HeadlessMainSceneOptions options)
    : audio_(options.audioDevice != nullptr ? std::move(options.audioDevice)
                                            : std::make_shared<engine::NullAudioDevice>()) {
  // Only the null device is replaced, to give its back buffer the requested size; any other device
  // stays.
  if (options.drawUi && engine::Device().Name() == "null") {
    auto device = std::make_unique<engine::NullDevice>();
    device->SetBackBufferSize(options.width, options.height);
    engine::SetDevice(std::move(device));
  }
  engine::Screen::SetSize(options.width, options.height);
  services_ = engine::InstallEngineServices();
  engine::UiModule::Install();
  if (options.drawUi) engine::UiRender::Install();
  engine::Input::System().SetScreenSize(options.width, options.height);
  RegisterMainScene({.audioDevice = audio_, .startOnGame = options.startOnGame});
  engine::SceneManager::LoadScene(kMainSceneName);
  // Handles the load at once, so the scene stands before the runner's first frame.
  engine::SceneManager::ProcessPendingLoad();
  runner_ = std::make_unique<engine::FixedStepRunner>();
  runner_->RunFrames(1);
}

HeadlessMainScene::~HeadlessMainScene() {
  runner_.reset();
  engine::SceneManager::Reset();
  services_.Uninstall();
  UninstallServiceHooks();
  engine::ResetEngine();
}

HeadlessMainScene::GamePanel* HeadlessMainScene::FindGamePanel() const {
  engine::GameObject* content = CanvasContent(kGameplayCanvasName);
  if (content == nullptr) return nullptr;
  // Looks at direct children only, which is where BuildGameScreen puts the panel.
  for (int i = 0; i < content->ChildCount(); ++i) {
    if (auto* panel = content->GetChild(i)->GetComponent<GamePanel>()) return panel;
  }
  return nullptr;
}

bool HeadlessMainScene::OpenGame(const GameStartRequest& request, int maxFrames) {
  GamePanel* panel = FindGamePanel();
  GameLauncher* launcher = GameLauncher::Instance();
  if (panel == nullptr || launcher == nullptr || !launcher->Launch(request)) return false;
  // With maxFrames 0 no frame runs and the result is the panel's present state.
  for (int i = 0; i < maxFrames && !panel->IsGameReady(); ++i)
    runner_->RunFrames(1);
  return panel->IsGameReady();
}

}  // namespace TesselonApp
