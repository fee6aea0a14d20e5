/*
 * Brings one run of the app up and takes it down again. Start launches the application, installs
 * the toolkit, settles the content host, puts in the hooks and the SDK wiring, then registers and
 * loads the scenes; Run and RunFrames drive the application's loop. Shutdown undoes this with the
 * scenes first, while what they use is still there. The flag started_ guards both ends, and
 * contentHost_ carries the outcome of StartContent to InstallContentHooks.
 */
#include "app/scene/app_session.h"

#include <utility>

#include "app/scene/catalogue_scene.h"
#include "app/scene/game_launcher.h"
#include "app/scene/main_scene.h"
#include "app/scene/sdk_wiring.h"
#include "app/scene/startup_scene.h"
#include "content/category_picture_cache.h"
#include "content/category_picture_local_data.h"
#include "content/net_settings.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/data_folder.h"
#include "engine/io/preference_store.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/world_renderer.h"
#include "library/library_panel.h"
#include "library/runtime_permission.h"
#include "services/localization_manager.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"
#include "services/texture_service.h"
#include "startup/ad_hooks.h"
#include "startup/app_domain.h"
#include "startup/startup_sdk_hooks.h"
#include "ui/internal_app_settings.h"
#include "tools/content_service/embedded_content_service.h"

namespace TesselonApp {
namespace {

using Tesselon::Scripts::Net::NetSettings;

// Only a window with a player in front of it makes sound; scripted runs stay silent.
std::shared_ptr<engine::AudioDevice> OpenAudio(const engine::LaunchOptions& options) {
  if (options.headless || options.offscreen) return std::make_shared<engine::NullAudioDevice>();
  return std::shared_ptr<engine::AudioDevice>(engine::SdlAudioDevice::Open());
}

}  // namespace

const std::vector<engine::FlagSpec>& AppSession::GameFlags() {
  // Built on the first call and shared by later ones, so the returned reference does not point at
  // a temporary.
  static const std::vector<engine::FlagSpec> flags = {
      {"--content-host", "URL",
       "the content service (https://host, or http:// to this machine); default: the embedded one"},
      {"--picture", "CODE", "developer: open this built-in picture after the splash"},
      {"--pieces", "N", "developer: with --picture, the piece count (36, 64, 100, 144, 225, 400)"},
      {"--version", "", "print the version and exit"},
      {"--catalogue", "", "play the built-in catalogue instead of the picture library"},
  };
  return flags;
}

engine::LaunchOptions AppSession::ParseArguments(const std::vector<std::string>& args) {
  // Drops the program name. The test for an empty list keeps begin() + 1 from stepping past its
  // end.
  std::vector<std::string> rest(args.empty() ? args.begin() : args.begin() + 1, args.end());
  engine::LaunchOptions options = engine::LaunchOptions::Parse(rest, GameFlags());
  if (std::optional<std::string> host = options.GameFlag("--content-host")) {
    // A refused host joins the parser's own errors, so the caller has a single list to look at
    // before starting.
    if (!NetSettings::IsValidContentHost(*host)) {
      options.errors.push_back(engine::Format(
          "--content-host needs https://host[:port], or http:// to this machine, got \"{0}\"",
          *host));
    }
  }
  return options;
}

// Belongs between runs, not inside one: besides clearing caches it takes out the service hooks and
// the SDK wiring that Start puts in for a live session.
void AppSession::ForgetProcessState() {
  namespace V = Veltrane::TesselonEngine;
  V::Services::SaveAppService::ResetForTests();
  V::Services::SaveGameService::ResetForTests();
  V::AppDomain::ResetForTests();
  V::Localization::LocalizationManager::ResetForTests();
  V::Data::CategoryPictureCache::Instance().Clear();
  V::Data::CategoryPictureCache::Instance().SetCategoryItemListResponse(nullptr);
  V::Data::CategoryPictureLocalData::SetPictureUrlBase(
      V::Data::CategoryPictureLocalData::kDefaultPictureUrlBase);
  V::Services::TextureService::SetPictureLoader({});
  V::SDK::AppLovin::AdHooks::Reset();
  V::StartupSdkHooks::Reset();
  NetSettings::Reset();
  Tesselon::Scripts::Menu::Panel::RuntimePermission::Reset();
  Tesselon::Scripts::Menu::Panel::Tab::LibraryPanel::ResetForTests();
  SdkWiring::Uninstall();
  UninstallServiceHooks();
  V::Tools::Settings::InternalAppSettings::ResetControllerNames();
}

AppSession::AppSession(engine::LaunchOptions options, AppSessionSettings settings)
    : app_(std::move(options)), settings_(std::move(settings)) {}

// Does nothing more after an explicit Shutdown. The members are destroyed after this body, and
// app_ last because it is declared first, so the application object is still there during the
// teardown.
AppSession::~AppSession() {
  Shutdown();
}

TesselonTools::EmbeddedContentService* AppSession::ContentService() {
  // StartContent keeps the service object even when its start failed, so an empty base address
  // also counts as no service.
  return contentService_ && !contentService_->BaseUrl().empty() ? contentService_.get() : nullptr;
}

bool AppSession::Start() {
  if (started_) return true;
  if (!app_.Start()) return false;
  // Set only once the application is up: after a failed start, Shutdown has nothing to undo and
  // returns at once.
  started_ = true;
  engine::UiModule::Install();
  engine::WorldRender::Install();  // sprites and lines under the canvases
  engine::UiRender::Install();
  engine::Log::Info("Tesselon starting");

  const engine::LaunchOptions& options = app_.Options();
  // The built-in catalogue plays shipped puzzles only: no content service, no start-up scene.
  if (options.GameFlag("--catalogue")) {
    // StartContent has not run on this path, so contentHost_ is still empty and the base address
    // of the pictures is left alone.
    InstallContentHooks();
    SdkWiring::Install(options);
    CatalogueSceneOptions scene;
    scene.audioDevice = settings_.audioDevice ? settings_.audioDevice : OpenAudio(options);
    RegisterCatalogueScene(std::move(scene));
    engine::SceneManager::LoadScene(kCatalogueSceneName);
    engine::SceneManager::ProcessPendingLoad();
    return true;
  }

  // Has to come before InstallContentHooks, which reads the contentHost_ set here.
  StartContent();
  InstallContentHooks();
  SdkWiring::Install(app_.Options());

  // Either flag alone is enough for a request to be made from the options.
  if (options.GameFlag("--picture") || options.GameFlag("--pieces"))
    developerGame_ = GameStartRequest::FromOptions(options);

  MainSceneOptions sceneOptions;
  sceneOptions.audioDevice = settings_.audioDevice ? settings_.audioDevice : OpenAudio(options);
  // Both scenes are registered before the first one is loaded, so the main scene is already known
  // when its turn comes.
  RegisterStartupScene();
  RegisterMainScene(std::move(sceneOptions), developerGame_);
  engine::SceneManager::LoadScene(kStartupSceneName);
  engine::SceneManager::ProcessPendingLoad();
  return true;
}

// Takes the first host it finds: the flag, then the preference, then the embedded service.
// ParseArguments checks the flag's value, so only the preference is checked here; a bad one is
// logged and cleared, which leads on to the embedded service.
void AppSession::StartContent() {
  std::string host = app_.Options().GameFlag("--content-host").value_or("");
  if (host.empty()) {
    host = engine::Preferences().GetString(kContentHostPreference, "");
    if (!host.empty() && !NetSettings::IsValidContentHost(host)) {
      engine::Log::Error(
          "Tesselon: the preference {0} \"{1}\" is not a content host; using the "
          "embedded content service",
          kContentHostPreference, host);
      host.clear();
    }
  }
  if (host.empty()) {
    contentService_ = std::make_unique<TesselonTools::EmbeddedContentService>();
    if (contentService_->Start(engine::DataFolder::Root() / kContentCacheFolder)) {
      host = contentService_->BaseUrl();
      engine::Log::Info("Tesselon: embedded content service on {0}", host);
    } else {
      engine::Log::Error("Tesselon: the embedded content service did not start");
    }
  }
  // The host is read back from NetSettings only after it was accepted. With no host, or a refused
  // one, contentHost_ stays empty and Start still goes on to load the scenes.
  if (!host.empty() && NetSettings::SetContentHost(host)) contentHost_ = NetSettings::ContentHost();
}

void AppSession::InstallContentHooks() {
  InstallContentServiceHooks();
  // The built-in pictures' addresses are on the content host; their pixels ship with the app.
  if (!contentHost_.empty())
    Veltrane::TesselonEngine::Data::CategoryPictureLocalData::SetPictureUrlBase(contentHost_ +
                                                                                "/PrePic/");
}

int AppSession::Run() {
  // Starts the session if the caller has not; the exit code is 1 when that fails.
  if (!started_ && !Start()) return 1;
  return app_.Run();
}

// Unlike Run, this does not start the session, so Start has to come first.
int AppSession::RunFrames(int frames) {
  return app_.RunFrames(frames);
}

void AppSession::Shutdown() {
  if (!started_) return;
  // Cleared before the work, so a second call, such as the destructor's, returns above.
  started_ = false;
  // A run ended from outside the loop (tests, a caller that only ran frames) still quits as the
  // loop would: the game saves its board, and the preferences are written.
  if (app_.IsStarted() && !app_.IsQuitting()) {
    // The broadcast comes before the save, so preferences written by quit handlers are saved too.
    engine::FrameLoop::BroadcastAppQuitting();
    engine::Preferences().Save();
  }
  // The scene goes while the render and audio devices are still there.
  engine::SceneManager::Reset();
  // The renderers and the UI module come off in the reverse of the order in which Start installed
  // them.
  engine::UiRender::Uninstall();
  engine::WorldRender::Uninstall();
  engine::UiRender::Reset();
  engine::UiModule::Uninstall();
  UninstallServiceHooks();
  SdkWiring::Uninstall();
  NetSettings::Reset();  // drops the client and what it still has in flight
  // Stopped after the client has dropped its requests, since those may be addressed to this very
  // service.
  if (contentService_) contentService_->Stop();
  contentService_.reset();
  engine::Log::Info("Tesselon stopped");
}

}  // namespace TesselonApp
