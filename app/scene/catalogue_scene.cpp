/*
 * Builds the catalogue's scene in code: a backdrop canvas, then the services, then a menu canvas
 * and a gameplay canvas that share one template function. Both of these canvases have the same
 * shape, a controller on the canvas object and a sliding content object as its first child, and
 * the template builders fill that content. Registration stores the options in a callback, so the
 * scene is built when the callback runs.
 */
#include "app/scene/catalogue_scene.h"

#include <string>
#include <utility>

#include "app/scene/catalogue_templates.h"
#include "app/scene/effect_templates.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/main_scene.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/app/engine_services.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "puzzle/geometry/difficulty_preset_loader.h"
#include "services/audio_repository.h"
#include "services/audio_repository_loader.h"
#include "services/audio_service.h"
#include "services/audio_service_mixer.h"
#include "services/audio_service_source.h"
#include "services/categories_repository_loader.h"
#include "services/data_handler.h"
#include "services/effect_repository.h"
#include "services/effect_service.h"
#include "services/localization_data_loader.h"
#include "services/localization_manager.h"
#include "services/save_game_service.h"
#include "ui/main_menu_controller.h"
#include "ui/tween_curve.h"
#include "ui/tween_position.h"
#include "ui/ui_repository.h"

#ifndef TESSELON_CATALOGUE_PICTURES_DIR
// A build that defines no folder falls back to this relative path, which is resolved against the
// working directory.
#define TESSELON_CATALOGUE_PICTURES_DIR "catalogue-pictures"
#endif

namespace TesselonApp {
namespace {

namespace Menu = Veltrane::TesselonEngine::Menu;
namespace Repositories = Veltrane::TesselonEngine::Repositories;
namespace Services = Veltrane::TesselonEngine::Services;
namespace Tween = Veltrane::TesselonEngine::Tween;

// A menu canvas whose content slides between `away` (switched off) and the centre.
template <class Controller>
Controller* BuildCanvas(const std::string& name, int sortOrder, bool active, engine::Vector2 away) {
  engine::GameObject* canvas = Ui::Child(name, nullptr);
  AddScaledCanvas(canvas, sortOrder);
  canvas->AddComponent<engine::GraphicRaycaster>();
  auto* controller = canvas->AddComponent<Controller>();
  controller->active = active;
  engine::GameObject* content = Ui::Child(kContentName, canvas);
  Ui::Stretch(content);
  // A canvas that starts switched off is parked at `away`, where its slide begins; an active one
  // stays centred, where the slide ends.
  if (!active) Ui::RectOf(content)->SetAnchoredPosition(away);
  auto* slide = content->AddComponent<Tween::PositionTween>();
  slide->local = true;
  slide->from = {away.x, away.y, 0.0f};
  slide->to = {0.0f, 0.0f, 0.0f};
  slide->playbackTime = Theme::kSlideSeconds;
  slide->curve = Tween::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  return controller;
}

// Relies on BuildCanvas giving the canvas its content object as first child. A canvas without
// children yields null, on which BuildMenu and BuildGameplay return without building.
engine::GameObject* Content(engine::Component* controller) {
  engine::GameObject* canvas = controller->GetGameObject();
  return canvas->ChildCount() > 0 ? canvas->GetChild(0) : nullptr;
}

void BuildServices(const CatalogueSceneOptions& options) {
  std::shared_ptr<engine::AudioDevice> device = options.audioDevice;
  if (device == nullptr) device = std::make_shared<engine::NullAudioDevice>();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  // The start-up scene makes these in the app; the catalogue starts without it.
  if (Veltrane::TesselonEngine::Localization::LocalizationManager::InstanceIfAny() == nullptr) {
    // A manager that already exists keeps its own texts; only one made here is filled with the
    // shipped data.
    auto* localization =
        engine::GameObject::Create("LocalizationManager")
            ->AddComponent<Veltrane::TesselonEngine::Localization::LocalizationManager>();
    localization->localizationDataList =
        Veltrane::TesselonEngine::Localization::LocalizationDataLoader::LoadShipped();
  }
  Services::SaveGameService::Init();

  // An empty folder option means the build's folder, so a caller sets it only to read the pictures
  // from elsewhere.
  const std::filesystem::path pictures =
      options.pictureFolder.empty() ? CataloguePictureFolder() : options.pictureFolder;
  BuildDataServices(device, std::make_shared<Repositories::CategoriesRepository>(
                                Repositories::CategoriesRepositoryLoader::LoadShipped(pictures)));
}

}  // namespace

std::filesystem::path CataloguePictureFolder() {
  return TESSELON_CATALOGUE_PICTURES_DIR;
}

void BuildCatalogueScene(const CatalogueSceneOptions& options) {
  InstallServiceHooks();
  engine::SetBackBufferClearColor(Theme::kBackgroundBottom);
  engine::GameObject* background = Ui::Child(kBackgroundCanvasName, nullptr);
  AddScaledCanvas(background, Theme::kBackgroundSortOrder);
  engine::GameObject* sky = Ui::Child("Background", background);
  Ui::Stretch(sky);
  Ui::AddImage(sky, Sprites::VerticalGradient(Theme::kBackgroundTop, Theme::kBackgroundBottom),
               engine::Color::White());

  BuildServices(options);
  const float width = Theme::kReferenceResolution.x;
  // The gameplay screen's bars reach past its edges; off screen they stay out of sight.
  constexpr float kSlideMargin = 200.0f;
  // The two canvases park on opposite sides. With a reference width of 1000, the menu would wait
  // at x = -500 and the gameplay content at x = 1200. The extra 200 is needed because the gameplay
  // top bar's background sticks out 40 units beyond the screen's sides.
  auto* menu = BuildCanvas<Menu::MainMenuController>(kMainMenuCanvasName, Theme::kMainMenuSortOrder,
                                                     true, {-0.5f * width, 0.0f});
  auto* gameplay = BuildCanvas<Menu::GameplayMenuController>(
      kGameplayCanvasName, Theme::kGameplaySortOrder, false, {width + kSlideMargin, 0.0f});
  CatalogueTemplates::BuildMenu(Content(menu));
  CatalogueTemplates::BuildGameplay(Content(gameplay), *gameplay);
}

void RegisterCatalogueScene(CatalogueSceneOptions options) {
  // The callback owns its copy of the options, so it can run after the caller's are gone, and a
  // device passed in stays alive as long as the callback does.
  engine::SceneManager::RegisterScene(
      kCatalogueSceneName,
      [options = std::move(options)](engine::Scene&) { BuildCatalogueScene(options); });
}

}  // namespace TesselonApp
