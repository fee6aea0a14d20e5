/*
 * Puts the main scene together in code when the scene manager loads it. RegisterMainScene stores
 * the options in the load callback, and BuildMainScene then installs the hooks, makes the backdrop
 * and the services, and adds the menu canvases before filling them. The fillers reach their canvas
 * by name through CanvasContent, so the canvases must already stand. The hooks are static
 * callbacks that live longer than the scene, which is why UninstallServiceHooks exists beside it.
 */
#include "app/scene/main_scene.h"

#include <utility>
#include <vector>

#include "app/scene/collection_templates.h"
#include "app/scene/effect_templates.h"
#include "app/scene/game_launcher.h"
#include "app/scene/game_road_scene.h"
#include "app/scene/game_templates.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/library_templates.h"
#include "app/scene/popup_templates.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "content/net_data_manager.h"
#include "content/net_settings.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/puzzle_image_displayer.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "services/audio_repository.h"
#include "services/audio_repository_loader.h"
#include "services/audio_service.h"
#include "services/audio_service_mixer.h"
#include "services/audio_service_source.h"
#include "services/categories_repository.h"
#include "services/data_handler.h"
#include "services/effect_repository.h"
#include "services/effect_service.h"
#include "services/localization_settings_service.h"
#include "services/texture_service.h"
#include "ui/gameplay_menu_controller.h"
#include "ui/main_menu_controller.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"
#include "ui/popup_menu_controller.h"
#include "ui/sub_view_menu_controller.h"
#include "ui/tween_curve.h"
#include "ui/tween_position.h"
#include "ui/ui_repository.h"

namespace TesselonApp {
namespace {

namespace Menu = Veltrane::TesselonEngine::Menu;
namespace Repositories = Veltrane::TesselonEngine::Repositories;
namespace Services = Veltrane::TesselonEngine::Services;
using Tesselon::Scripts::Menu::MenuControllers::GameMenuController;
using Tesselon::Scripts::Menu::MenuControllers::PopupMenuController;

void BuildBackground() {
  // This canvas gets no raycaster, unlike the menu canvases, so the backdrop takes no taps.
  engine::GameObject* canvas = Ui::Child(kBackgroundCanvasName, nullptr);
  AddScaledCanvas(canvas, Theme::kBackgroundSortOrder);

  engine::GameObject* sky = Ui::Child("Background", canvas);
  Ui::Stretch(sky);
  Ui::AddImage(sky, Sprites::VerticalGradient(Theme::kBackgroundTop, Theme::kBackgroundBottom),
               engine::Color::White());

  // Two large, faint lights keep the backdrop from looking flat without drawing the eye.
  struct Light {
    const char* name;
    engine::Vector2 anchor;
    float size;
  };
  for (const Light& light : {Light{"LightUpper", {0.15f, 0.86f}, 1300.0f},
                             Light{"LightLower", {0.92f, 0.18f}, 1100.0f}}) {
    engine::GameObject* glow = Ui::Child(light.name, canvas);
    // The anchor is a share of the canvas and the pivot is the centre, so the upper light is
    // centred at 15% of the width and 86% of the height on any screen.
    Ui::Pin(glow, light.anchor, {0.0f, 0.0f}, {light.size, light.size});
    Ui::RectOf(glow)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(glow, Sprites::Glow(256), Theme::kBackgroundGlow);
  }
}

// A menu canvas with its controller and its content root (first child, with the slide).
template <class Controller>
Controller* BuildMenuCanvas(const std::string& name, int sortOrder, bool active,
                            bool contentOffscreen) {
  // The canvas is a scene root and the content its first child; CanvasContent depends on both.
  engine::GameObject* canvas = Ui::Child(name, nullptr);
  AddScaledCanvas(canvas, sortOrder);
  canvas->AddComponent<engine::GraphicRaycaster>();
  auto* controller = canvas->AddComponent<Controller>();
  controller->active = active;

  engine::GameObject* content = Ui::Child(kContentName, canvas);
  engine::RectTransform* rect = Ui::RectOf(content);
  if (contentOffscreen) {
    // Anchors from 1 to 2 place the content one full canvas width to the right, whatever that
    // width is: on a canvas 1000 wide it spans 1000 to 2000. The size is the same as on screen, so
    // only the position has to change for the slide.
    rect->SetPlacement({1.0f, 0.0f}, {2.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  } else {
    Ui::Stretch(content);
  }
  auto* slide = content->AddComponent<Veltrane::TesselonEngine::Tween::PositionTween>();
  slide->local = true;
  slide->playbackTime = Theme::kSlideSeconds;
  slide->curve = Veltrane::TesselonEngine::Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  return controller;
}

}  // namespace

// Makes the data hub with its repositories, then the audio and effect services. The caller chooses
// the categories repository. The device must not be null, as it is dereferenced to load the
// sounds.
Services::DataHandler* BuildDataServices(
    const std::shared_ptr<engine::AudioDevice>& device,
    std::shared_ptr<Repositories::CategoriesRepository> categories) {
  auto* hub = engine::GameObject::Create("DataHandler")->AddComponent<Services::DataHandler>();
  hub->categoriesRepository = std::move(categories);
  hub->uiRepository = std::make_shared<Repositories::UIRepository>();
  hub->audioRepository = std::make_shared<Repositories::AudioRepository>(
      Repositories::AudioRepositoryLoader::LoadShipped(*device));
  hub->effectRepository = std::make_shared<Repositories::EffectRepository>();
  Effects::RegisterEffectTemplates(*hub->effectRepository);
  // Each preset is moved into a shared, constant object, in the order loaded. The game panel
  // template later gets this same list.
  for (auto& preset :
       Veltrane::TesselonEngine::ScriptableObjects::DifficultyPresetLoader::LoadShipped()) {
    hub->puzzleSettingsObjects.push_back(
        std::make_shared<const Veltrane::TesselonEngine::ScriptableObjects::PuzzleSettingsObject>(
            std::move(preset)));
  }

  // The source must be on the object before the service is created: the service takes it then.
  engine::GameObject* audio = engine::GameObject::Create("AudioService");
  audio->AddComponent<Services::AudioSource>(device);
  auto* audioService = audio->AddComponent<Services::AudioService>();
  // The mixer works on the same device as the source, so all sound of the scene ends up in one
  // place.
  audioService->mixer = std::make_shared<Services::AudioMixer>(device);
  engine::GameObject::Create("EffectService")->AddComponent<Services::EffectService>();
  return hub;
}

namespace {

Services::DataHandler* BuildServices(const MainSceneOptions& options,
                                     const std::optional<GameStartRequest>& openGame) {
  std::shared_ptr<engine::AudioDevice> device = options.audioDevice;
  // Without a device from the caller the sounds go to a silent one, so the code below can count on
  // having a device.
  if (device == nullptr) device = std::make_shared<engine::NullAudioDevice>();

  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  Services::DataHandler* hub =
      BuildDataServices(device, std::make_shared<Repositories::CategoriesRepository>());
  engine::GameObject::Create("TextureService")->AddComponent<Services::TextureService>();
  auto* launcher = engine::GameObject::Create(kGameLauncherName)->AddComponent<GameLauncher>();
  // An empty request is passed on as it is and leaves the launcher with no game to open.
  launcher->openOnStart = openGame;
  return hub;
}

// Puts the game panel under the gameplay canvas as a direct child of its content, where
// HeadlessMainScene::FindGamePanel looks for it. The hub's presets must be loaded by then, since
// the template is made from them. With no content or no instance it stops quietly.
void BuildGameScreen(const Services::DataHandler& hub) {
  engine::GameObject* content = CanvasContent(kGameplayCanvasName);
  if (content == nullptr) return;
  engine::GameObject* screen =
      engine::Instantiate(GameTemplates::GamePanelTemplate(hub.puzzleSettingsObjects), content);
  if (screen == nullptr) return;
  // The picture viewer measures itself in screen pixels through the canvas it is drawn on.
  auto* canvas = content->Parent()->GetComponent<engine::Canvas>();
  // The argument true includes inactive children, so the viewer is found even when it starts
  // hidden.
  auto* viewer =
      screen->GetComponentInChildren<Veltrane::TesselonEngine::Gameplay::PuzzleImageDisplayer>(
          true);
  if (canvas != nullptr && viewer != nullptr) viewer->canvas = canvas->HandleOf<engine::Canvas>();
}

}  // namespace

void InstallContentServiceHooks() {
  // The language is asked for whenever the provider is called, not stored here, so a later change
  // of language is picked up.
  Tesselon::Scripts::Net::NetSettings::SetLanguageProvider(
      [] { return Services::LocalizationSettingsService::GetCurrentLanguageRequestHead(); });
  Services::TextureService::SetPictureLoader([](const std::string& url, int size) {
    using Tesselon::Scripts::Net::PictureDownloadResult;
    // The continuation settles its own copy of this source, and the task returned below is the one
    // it settles.
    engine::TaskCompletionSource<Services::PictureLoadResult> done;
    Tesselon::Scripts::Net::NetDataManager::Instance().DownLoadPicture(url, size).Then(
        [done](const engine::Task<PictureDownloadResult>& task) mutable {
          // The result may be read only from a completed task, so fault and cancellation are
          // sorted out first. A download that completed with success false is no fault: it goes on
          // as a normal result with its message.
          if (task.IsFaulted()) {
            done.SetFault(task.FaultMessage());
          } else if (!task.IsCompleted()) {
            done.SetCancelled();
          } else {
            const PictureDownloadResult& download = task.Result();
            done.SetResult({download.success, download.message, download.bytes});
          }
        });
    return done.GetTask();
  });
}

// The hooks look up their service at each call and capture nothing. They can therefore be set
// before the services exist, and until then a sound is dropped and the repository lookup gives
// null.
void InstallServiceHooks() {
  InstallContentServiceHooks();
  Menu::MenuOverlay::playSfx = [](const std::string& sfx, float volume, int clipIndex) {
    if (Services::AudioService* audio = Services::AudioService::Instance())
      audio->PlaySfx(sfx, volume, clipIndex);
  };
  Menu::MenuController::uiRepositoryLookup = []() -> const Repositories::UIRepository* {
    const Services::DataHandler* hub = Services::DataHandler::Instance();
    return hub != nullptr ? hub->UIRepository() : nullptr;
  };
  // Passes the panel's rectangle to a static setting, so board code can read it without knowing
  // the menu.
  GameMenuController::puzzlePanelRectSink = [](const engine::Rect& rect) {
    Veltrane::TesselonEngine::Tools::Settings::PuzzleSettings::PuzzlePanelRect = rect;
  };
}

// The scene's canvases share one reference resolution and one match value, so a size in canvas
// units looks the same on each of them.
void AddScaledCanvas(engine::GameObject* object, int sortOrder) {
  object->AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Theme::kReferenceResolution);
  scaler->SetMatchWidthOrHeight(Theme::kMatchWidthOrHeight);
}

// Clears what InstallServiceHooks and InstallContentServiceHooks set, and the game road's hooks as
// well. A hook added there needs its line here, or it would outlast the scene.
void UninstallServiceHooks() {
  Tesselon::Scripts::Net::NetSettings::SetLanguageProvider({});
  Services::TextureService::SetPictureLoader({});
  Menu::MenuOverlay::playSfx = nullptr;
  Menu::MenuController::uiRepositoryLookup = nullptr;
  GameMenuController::puzzlePanelRectSink = nullptr;
  GameRoad::UninstallHooks();
}

void BuildMainScene(const MainSceneOptions& options,
                    const std::optional<GameStartRequest>& openGame) {
  InstallServiceHooks();
  engine::SetBackBufferClearColor(Theme::kBackgroundBottom);
  BuildBackground();
  // The hub and the services first: controllers and overlays may ask for them when created.
  const Services::DataHandler* hub = BuildServices(options, openGame);
  // Main menu and gameplay get opposite values. With startOnGame true the main menu is inactive
  // with its content off to the right, and gameplay is active and in place; with false it is the
  // other way round.
  const bool game = options.startOnGame;
  BuildMenuCanvas<Menu::MainMenuController>(kMainMenuCanvasName, Theme::kMainMenuSortOrder, !game,
                                            game);
  BuildMenuCanvas<Menu::SubViewController>(kSubViewCanvasName, Theme::kSubViewSortOrder, false,
                                           true);
  BuildMenuCanvas<GameMenuController>(kGameplayCanvasName, Theme::kGameplaySortOrder, game, !game);
  // Popups show over whatever canvas is on, so their content stays in place.
  BuildMenuCanvas<PopupMenuController>(kPopupCanvasName, Theme::kPopupSortOrder, false, false);
  // The contents come after all the canvases, because CanvasContent gives null for one that is not
  // there yet.
  LibraryTemplates::BuildMainMenu(CanvasContent(kMainMenuCanvasName));
  CollectionTemplates::BuildSubViewScreens(CanvasContent(kSubViewCanvasName));
  BuildGameScreen(*hub);
  PopupTemplates::BuildPopups(CanvasContent(kPopupCanvasName));
  GameRoad::BuildGameRoad();
}

// Options and request move into the callback, so each load of the scene builds from the same
// values. The callback also shares ownership of the audio device for as long as it is kept.
void RegisterMainScene(MainSceneOptions options, std::optional<GameStartRequest> openGame) {
  engine::SceneManager::RegisterScene(
      kMainSceneName, [options = std::move(options), openGame = std::move(openGame)](
                          engine::Scene&) { BuildMainScene(options, openGame); });
}

engine::GameObject* CanvasContent(const std::string& canvasName) {
  // Only root objects are searched. A destroyed root of the same name is skipped, so a canvas on
  // its way out is not returned. The first live match decides: if it has no child, the result is
  // null.
  for (engine::GameObject* root : engine::SceneManager::ActiveScene().Roots()) {
    if (root->Name() == canvasName && !root->IsDestroyed())
      return root->ChildCount() > 0 ? root->GetChild(0) : nullptr;
  }
  return nullptr;
}

}  // namespace TesselonApp
