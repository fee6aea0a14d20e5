#pragma once
// HeadlessMainScene: the main scene alone, as the app builds it, on a phone-sized screen with the
// engine's frame hooks, stepped at a fixed 1/64 s a frame; for the end-to-end tests and the
// benchmarks of a screen. Sounds go to a silent device the caller may read. Without a render
// device of the caller's, the canvases (when drawn) go to the null device.
//
// Build it on a reset engine (the caller's data folder, preferences, content host and render
// device set first); it leaves a reset engine behind (engine::ResetEngine, the game's service
// hooks off).

#include <memory>

#include "app/scene/game_start.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/fixed_step_runner.h"

namespace Tesselon::Scripts::Menu::Panel::View {
class GamePanel;
}

namespace TesselonApp {

struct HeadlessMainSceneOptions {
  int width = 540;
  int height = 960;
  // The gameplay canvas is switched on at start instead of the main menu.
  bool startOnGame = false;
  // Batch and draw the canvases each frame (on the installed device, else the null device).
  bool drawUi = false;
  std::shared_ptr<engine::NullAudioDevice> audioDevice = nullptr;
};

class HeadlessMainScene {
 public:
  using GamePanel = Tesselon::Scripts::Menu::Panel::View::GamePanel;

  explicit HeadlessMainScene(HeadlessMainSceneOptions options = {});
  ~HeadlessMainScene();
  HeadlessMainScene(const HeadlessMainScene&) = delete;
  HeadlessMainScene& operator=(const HeadlessMainScene&) = delete;

  void RunFrames(int frames) { runner_->RunFrames(frames); }
  engine::FixedStepRunner& Runner() { return *runner_; }
  const std::shared_ptr<engine::NullAudioDevice>& AudioDevice() const { return audio_; }

  // The game panel under the gameplay canvas; null when the scene has none.
  GamePanel* FindGamePanel() const;
  // Launches `request` and runs frames until the board is ready (at most `maxFrames`); false when
  // the launcher refuses it or it does not get ready.
  bool OpenGame(const GameStartRequest& request, int maxFrames = 2000);

 private:
  std::shared_ptr<engine::NullAudioDevice> audio_;
  engine::EngineServices services_;
  std::unique_ptr<engine::FixedStepRunner> runner_;
};

}  // namespace TesselonApp
