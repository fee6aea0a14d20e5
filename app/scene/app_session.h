#pragma once
// One run of the app, as main() runs it and as the end-to-end tests run it:
//   Start     the application (data folder, log, preferences, window or null device), the UI
//             toolkit, the content host (--content-host, else the preference "ContentHost", else
//             the embedded content service on 127.0.0.1 over a cache folder in the data folder),
//             the content layer's hooks, the SDK wiring, then the two scenes, the start-up scene
//             loaded first.
//   Frames    RunFrames / Run.
//   Shutdown  the scenes while the devices still exist, the toolkit, the hooks, the content
//             client (cancelling what is in flight), the content service, the application.
// A developer's "--picture CODE --pieces N" opens that game once the main scene is up.
// "--catalogue" loads the catalogue scene (catalogue_scene.h) alone instead: no content service,
// no start-up scene.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/game_start.h"
#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/audio/audio_device.h"

namespace TesselonTools {
class EmbeddedContentService;
}  // namespace TesselonTools

namespace TesselonApp {

constexpr const char* kContentHostPreference = "ContentHost";
// Under the data folder: what the embedded content service generates.
constexpr const char* kContentCacheFolder = "DemoContent";

struct AppSessionSettings {
  // The device every sound plays on; null: SDL's device in a window, silence otherwise.
  std::shared_ptr<engine::AudioDevice> audioDevice;
};

class AppSession {
 public:
  // The game's own flags (besides the engine's).
  static const std::vector<engine::FlagSpec>& GameFlags();
  // `args[0]` is the program. Errors (unknown flags, bad values, a refused content host) are in
  // the result's `errors`.
  static engine::LaunchOptions ParseArguments(const std::vector<std::string>& args);
  // For several runs in one process (tests, benchmarks): forgets the process-wide state a run
  // leaves (save caches, start-up flags, localization, picture-list cache, content settings, the
  // scenes' service hooks, canvas names), as a new process would find it. The engine's own state
  // is engine::ResetEngine's.
  static void ForgetProcessState();

  explicit AppSession(engine::LaunchOptions options, AppSessionSettings settings = {});
  ~AppSession();
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // False, with a log line, when the application cannot start.
  bool Start();
  // Until the app quits (or --frames): Application::Run's exit code.
  int Run();
  // Up to `frames` frames; how many ran.
  int RunFrames(int frames);
  void Shutdown();

  engine::Application& App() { return app_; }
  // The embedded service, or null when another host is configured or it did not start.
  TesselonTools::EmbeddedContentService* ContentService();
  // Where the content client talks to ("" when nowhere).
  const std::string& ContentHost() const { return contentHost_; }

 private:
  void StartContent();
  void InstallContentHooks();

  engine::Application app_;
  AppSessionSettings settings_;
  std::unique_ptr<TesselonTools::EmbeddedContentService> contentService_;
  std::string contentHost_;
  std::optional<GameStartRequest> developerGame_;
  bool started_ = false;
};

}  // namespace TesselonApp
