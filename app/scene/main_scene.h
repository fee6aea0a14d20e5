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
//   TextureService      picture textures, loaded through the content client's downloads
//   GameLauncher        opens the game screen on a built-in picture (the developer's --picture)
// The gameplay canvas's content holds the game screen "GamePanel" (game_templates.h).
// Each menu canvas has a Canvas, a CanvasScaler (1080 x 1920), a GraphicRaycaster and its
// controller, and a content root "Content" as first child carrying the slide (PositionTween).
// Canvases that start switched off keep their content one canvas width to the right until their
// first slide brings it in, so they are registered and created but not seen.

#include <memory>
#include <optional>
#include <string>

#include "app/scene/game_start.h"
#include "engine/audio/audio_device.h"
#include "services/categories_repository.h"
#include "services/data_handler.h"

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
  // For benchmarks and tests of the game screen alone: the gameplay canvas is the one switched on
  // at start instead of the main menu. The app never sets it.
  bool startOnGame = false;
};

// The data hub with the shipped presets, sounds and effects, and the audio and effect services:
// what every scene that plays a game needs.
Veltrane::TesselonEngine::Services::DataHandler* BuildDataServices(
    const std::shared_ptr<engine::AudioDevice>& device,
    std::shared_ptr<Veltrane::TesselonEngine::Repositories::CategoriesRepository> categories);

// A canvas at `sortOrder` that scales with the screen from the reference resolution.
void AddScaledCanvas(engine::GameObject* object, int sortOrder);

// Joins the screen framework to the services: overlays' back sounds play through the audio
// service, controllers find overlay templates in the data hub, and the gameplay canvas's board
// area goes to the board's settings table. Idempotent.
void InstallServiceHooks();
void UninstallServiceHooks();

// Joins the content client to the rest: every request's "lang" header follows the interface
// language, and the texture service loads pictures through the client's downloads and disk
// cache. Needed from the start-up scene on (the splash's requests); BuildMainScene installs it
// too. Idempotent; UninstallServiceHooks takes it off.
void InstallContentServiceHooks();

// Builds the scene's objects into the current scene (call from a scene builder). `openGame`: a
// game the launcher opens as soon as the scene has started (the developer's --picture).
void BuildMainScene(const MainSceneOptions& options,
                    const std::optional<GameStartRequest>& openGame = std::nullopt);
// Registers "Tesselon" with the scene manager.
void RegisterMainScene(MainSceneOptions options,
                       std::optional<GameStartRequest> openGame = std::nullopt);

// The content root of a canvas built here, or null.
engine::GameObject* CanvasContent(const std::string& canvasName);

}  // namespace TesselonApp
