#include "app/scene/tesselon_main.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "app/scene/game_launcher.h"
#include "app/scene/game_start.h"
#include "app/scene/main_scene.h"
#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_module.h"

namespace TesselonApp {
namespace {

// Only a window with a player in front of it makes sound; scripted runs stay silent.
std::shared_ptr<engine::AudioDevice> OpenAudio(const engine::LaunchOptions& options) {
  if (options.headless || options.offscreen) return std::make_shared<engine::NullAudioDevice>();
  return std::shared_ptr<engine::AudioDevice>(engine::SdlAudioDevice::Open());
}

}  // namespace

int RunTesselon(const std::vector<std::string>& args) {
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--version") {
      engine::Log::Info("Tesselon");
      return EXIT_SUCCESS;
    }
  }
  engine::LaunchOptions options = engine::LaunchOptions::Parse(args);
  if (!options.errors.empty()) {
    for (const std::string& e : options.errors)
      engine::Log::Error(e);
    return kExitBadArguments;
  }
  engine::Application app(std::move(options));
  if (!app.Start()) return EXIT_FAILURE;
  engine::UiModule::Install();
  engine::UiRender::Install();
  engine::Log::Info("Tesselon starting");

  MainSceneOptions sceneOptions;
  sceneOptions.audioDevice = OpenAudio(app.Options());
  // Until the home feed and the piece-count chooser exist, the app opens straight into a game.
  sceneOptions.startOnGame = true;
  RegisterMainScene(std::move(sceneOptions));
  engine::SceneManager::LoadScene(kMainSceneName);
  engine::SceneManager::ProcessPendingLoad();
  if (GameLauncher* launcher = GameLauncher::Instance())
    launcher->Launch(GameStartRequest::FromOptions(app.Options()));
  const int code = app.Run();

  // The scene goes while the render and audio devices are still there.
  engine::SceneManager::Reset();
  engine::UiRender::Uninstall();
  engine::UiRender::Reset();
  engine::UiModule::Uninstall();
  UninstallServiceHooks();
  engine::Log::Info("Tesselon stopped");
  return code;
}

}  // namespace TesselonApp
