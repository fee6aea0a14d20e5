/*
 * Builds the splash and the long-lived service objects in code, one component at a time.
 * BuildStartupScene sets the order: the start-up object, the ad wrapper and the localization
 * manager with its tables come first, then BuildSplash lays out the canvas. BuildLogo and
 * BuildProgressBar each hang a subtree under that canvas, and the slider returned by the latter is
 * the link between the bar and SplashPanel. Registration builds nothing by itself; it only hands
 * the scene manager a builder to call.
 */
#include "app/scene/startup_scene.h"

#include "app/scene/generated_sprites.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "library/splash_panel.h"
#include "services/localization_data_loader.h"
#include "services/localization_manager.h"
#include "startup/app_domain.h"
#include "startup/app_lovin_max_sdk.h"

namespace TesselonApp {
namespace {

using Tesselon::Scripts::Menu::Panel::SplashPanel;
namespace Localization = Veltrane::TesselonEngine::Localization;

constexpr engine::Color kBarTrack{0.0f, 0.0f, 0.0f, 0.30f};
constexpr engine::Color kBarFill{0.98f, 0.80f, 0.40f, 1.0f};
constexpr engine::Vector2 kBarSize{640.0f, 28.0f};
// Pin makes the anchor the pivot too, so this is the gap under the bar's bottom edge, not its
// centre: the bar spans 360 to 388 units.
constexpr float kBarFromBottom = 360.0f;
constexpr engine::Vector2 kLogoSize{420.0f, 420.0f};

// Four pieces' worth of a tiled square: a mark that says "jigsaw" without an image asset.
void BuildLogo(engine::GameObject* parent) {
  engine::GameObject* logo = Ui::Child("Logo", parent);
  Ui::Pin(logo, {0.5f, 0.62f}, {0.0f, 0.0f}, kLogoSize);
  const engine::Color tiles[] = {Theme::kGood, Theme::kExcellent, Theme::kGreat, Theme::kFrame};
  // Taken from the width alone, so kLogoSize has to stay square. With 420 the half is 210: tile
  // centres lie 105 from the middle on each axis, and 194-unit tiles leave a 16-unit gap between
  // them.
  const float half = kLogoSize.x / 2.0f;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* tile = Ui::Child("Tile" + std::to_string(i + 1), logo);
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * half / 2.0f;
    const float y = (i < 2 ? 1.0f : -1.0f) * half / 2.0f;
    Ui::Pin(tile, {0.5f, 0.5f}, {x, y}, {half - 16.0f, half - 16.0f});
    Ui::RectOf(tile)->SetPivot({0.5f, 0.5f});
    Ui::AddImage(tile, Sprites::RoundedRect(40), tiles[i]);
  }
}

// The bar: a track with a fill, hidden (alpha 0) until the splash fades it in.
engine::Slider* BuildProgressBar(engine::GameObject* parent) {
  engine::GameObject* bar = Ui::Child(kSplashProgressName, parent);
  Ui::Pin(bar, {0.5f, 0.0f}, {0.0f, kBarFromBottom}, kBarSize);
  auto* group = bar->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  Ui::AddImage(bar, Sprites::RoundedRect(14), kBarTrack);

  engine::GameObject* area = Ui::Child("FillArea", bar);
  Ui::Stretch(area);
  engine::GameObject* fill = Ui::Child("Fill", area);
  Ui::Stretch(fill);
  Ui::AddImage(fill, Sprites::RoundedRect(14), kBarFill);

  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(Ui::RectOf(fill));
  slider->SetValue(0.0f);
  // Alpha 0 is only half of the hiding: the object is inactive as well, so showing the bar takes
  // both activating it and raising the group's alpha.
  bar->SetActive(false);
  return slider;
}

void BuildSplash() {
  engine::GameObject* canvas = Ui::Child(kSplashCanvasName, nullptr);
  canvas->AddComponent<engine::Canvas>()->SetSortOrder(Theme::kPopupSortOrder);
  auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
  scaler->SetScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Theme::kReferenceResolution);
  scaler->SetMatchWidthOrHeight(Theme::kMatchWidthOrHeight);
  canvas->AddComponent<engine::GraphicRaycaster>();

  engine::GameObject* sky = Ui::Child("Background", canvas);
  Ui::Stretch(sky);
  Ui::AddImage(sky, Sprites::VerticalGradient(Theme::kBackgroundTop, Theme::kBackgroundBottom),
               engine::Color::White());

  BuildLogo(canvas);
  engine::GameObject* title = Ui::Child("Title", canvas);
  Ui::Pin(title, {0.5f, 0.40f}, {0.0f, 0.0f}, {900.0f, 160.0f});
  Ui::AddText(title, "Tesselon", 120, Theme::kTextLight);
  engine::GameObject* tagline = Ui::Child("Tagline", canvas);
  // With the pivot at 0.40 too, the title's 160-unit box reaches 64 below the shared anchor and
  // this 80-unit box starts 72 below it, 8 units clear.
  Ui::Pin(tagline, {0.5f, 0.40f}, {0.0f, -120.0f}, {900.0f, 80.0f});
  Ui::AddLocalizedText(tagline, "Jigsaw puzzles", 52, Theme::kTextDim, false);

  auto* splash = canvas->AddComponent<SplashPanel>();
  // Set only after AddComponent has returned, so SplashPanel code that runs inside that call
  // cannot count on the slider.
  splash->sliderProgress = BuildProgressBar(canvas)->HandleOf<engine::Slider>();
}

}  // namespace

void BuildStartupScene() {
  engine::GameObject::Create("AppDomain")->AddComponent<Veltrane::TesselonEngine::AppDomain>();
  engine::GameObject::Create("AppLovinMaxSDK")
      ->AddComponent<Veltrane::TesselonEngine::SDK::AppLovin::AppLovinMaxSDK>();
  auto* localization = engine::GameObject::Create("LocalizationManager")
                           ->AddComponent<Localization::LocalizationManager>();
  // Assigned before BuildSplash, so the manager already holds its tables when the tagline gets its
  // LocalizedText.
  localization->localizationDataList = Localization::LocalizationDataLoader::LoadShipped();
  BuildSplash();
}

void RegisterStartupScene() {
  engine::SceneManager::RegisterScene(kStartupSceneName,
                                      [](engine::Scene&) { BuildStartupScene(); });
}

}  // namespace TesselonApp
