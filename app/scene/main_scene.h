#pragma once
// The main scene "Tesselon", built in code as an editor would have authored it:
//   BackgroundCanvas    the calm backdrop under every canvas (no input)
//   MainMenuCanvas      MainMenuController, switched on at start
//   SubViewMenuCanvas   SubViewController
//   GameplayCanvas      GameMenuController
//   PopupMenuCanvas     PopupMenuController
//   EventSystem
//   DataHandler         the data hub: sounds, effects, overlay templates, difficulty presets
//   AudioService        AudioSource on the shared device, then AudioService
//   EffectService
//   GameLauncher        opens the game screen on a built-in picture
// The gameplay canvas's content holds the game screen "GamePanel" (game_templates.h).
// Each menu canvas has a Canvas, a CanvasScaler (1080 x 1920), a GraphicRaycaster and its
// controller, and a content root "Content" as first child carrying the slide (PositionTween).
// Canvases that start switched off keep their content one canvas width to the right until their
// first slide brings it in, so they are registered and created but not seen.

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp {

constexpr const char* kMainSceneName = "Tesselon";
constexpr const char* kBackgroundCanvasName = "BackgroundCanvas";
constexpr const char* kMainMenuCanvasName = "MainMenuCanvas";
constexpr const char* kSubViewCanvasName = "SubViewMenuCanvas";
constexpr const char* kGameplayCanvasName = "GameplayCanvas";
constexpr const char* kPopupCanvasName = "PopupMenuCanvas";
constexpr const char* kContentName = "Content";

struct MainSceneOptions {
  // The device every sound plays on; null gives the silent device.
  std::shared_ptr<engine::AudioDevice> audioDevice;
  // The gameplay canvas is the one switched on at start (the app opens straight into a game);
  // otherwise the main menu is.
  bool startOnGame = false;
};

// Joins the screen framework to the services: overlays' back sounds play through the audio
// service, controllers find overlay templates in the data hub, and the gameplay canvas's board
// area goes to the board's settings table. Idempotent.
void InstallServiceHooks();
void UninstallServiceHooks();

// Builds the scene's objects into the current scene (call from a scene builder).
void BuildMainScene(const MainSceneOptions& options);
// Registers "Tesselon" with the scene manager.
void RegisterMainScene(MainSceneOptions options);

// The content root of a canvas built here, or null.
engine::GameObject* CanvasContent(const std::string& canvasName);

}  // namespace TesselonApp
