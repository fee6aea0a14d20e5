#include "app/scene/game_road_scene.h"

#include <memory>

#include "app/scene/game_road_chooser.h"
#include "app/scene/generated_sprites.h"
#include "app/scene/main_scene.h"
#include "app/scene/sdk_wiring.h"
#include "app/scene/theme.h"
#include "app/scene/ui_build.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_group.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "game/puzzle_choose_diffcult_panel.h"
#include "game/puzzle_theme_change_panel.h"
#include "game/reward_anim_popup.h"
#include "library/gem_group_item.h"
#include "library/picture_cell_hooks.h"
#include "puzzle/input/board_input_hooks.h"
#include "ui/newbee_manager.h"

namespace TesselonApp::GameRoad {
namespace {

namespace Gameplay = Veltrane::TesselonEngine::Gameplay;
using Tesselon::Scripts::Menu::Component::PictureCellHooks;

constexpr engine::Color kFinger{1.0f, 0.93f, 0.62f, 0.95f};

// A soft glowing fingertip with a ring; it never takes a touch from what it points at. The guide
// centres the finger on its target; the tip is drawn right of and below that centre, so the
// target's label (the chooser's "Play") stays readable under it.
constexpr engine::Vector2 kFingerTipOffset{210.0f, -45.0f};
constexpr float kFingerSize = 150.0f;

engine::Template FingerTemplate() {
  return engine::Template("NewbeeFinger", [] {
    std::unique_ptr<engine::GameObject> root = Ui::Root("NewbeeFinger");
    Ui::RectOf(root.get())->SetSizeDelta({kFingerSize, kFingerSize});
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    engine::GameObject* visual = Ui::Child(NewbeeManager::kFingerTipName, root.get());
    Ui::Pin(visual, {0.5f, 0.5f}, kFingerTipOffset, {kFingerSize, kFingerSize});
    Ui::RectOf(visual)->SetPivot({0.5f, 0.5f});
    engine::GameObject* glow = Ui::Child("Glow", visual);
    Ui::Stretch(glow, {-40.0f, -40.0f, -40.0f, -40.0f});
    Ui::AddImage(glow, Sprites::Glow(128), engine::Color{1.0f, 1.0f, 1.0f, 0.6f});
    engine::GameObject* ring = Ui::Child("Ring", visual);
    Ui::Stretch(ring);
    Ui::AddImage(ring, Sprites::Frame(40, 8), kFinger);
    engine::GameObject* tip = Ui::Child("Tip", visual);
    Ui::Stretch(tip, {40.0f, 40.0f, 40.0f, 40.0f});
    Ui::AddImage(tip, Sprites::Disc(64), kFinger);
    return root;
  });
}

// The first star counter on screen; none while the library is off.
engine::Transform* LocateStarCounter() {
  for (auto* counter :
       engine::FindObjectsOfType<Tesselon::Scripts::Menu::Component::GemGroupItem>()) {
    if (counter->GetGameObject()->ActiveInHierarchy()) return counter->GetTransform();
  }
  return nullptr;
}

}  // namespace

void InstallHooks() {
  PictureCellHooks::chooseDiffcultOpenData = [](const PictureCellHooks::Picture& picture) {
    auto data = std::make_shared<Gameplay::ChooseDiffcultMenuOverlayOpenData>();
    data->itemData = picture;
    return data;
  };
  Veltrane::TesselonEngine::Menu::PuzzleThemeChangePanel::loadSprite = Sprites::ThemeFrame;
  Tesselon::Scripts::Menu::Panel::Popup::RewardAnimPopup::locateStarCounter = LocateStarCounter;
  Gameplay::BoardInputGuideHooks::StopFirstPlayStep = [] {
    if (NewbeeManager* guide = NewbeeManager::Instance())
      guide->StopNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  };
  Gameplay::BoardInputGuideHooks::FinishFirstPlayStep = [] {
    if (NewbeeManager* guide = NewbeeManager::Instance())
      guide->FinishNewbeeStep(NewbeeStep::Newbee_FirstPlay);
  };
}

void UninstallHooks() {
  PictureCellHooks::chooseDiffcultOpenData = {};
  Veltrane::TesselonEngine::Menu::PuzzleThemeChangePanel::loadSprite = {};
  Tesselon::Scripts::Menu::Panel::Popup::RewardAnimPopup::locateStarCounter = {};
  Gameplay::BoardInputGuideHooks::StopFirstPlayStep = {};
  Gameplay::BoardInputGuideHooks::FinishFirstPlayStep = {};
}

void BuildGameRoad() {
  InstallHooks();
  if (engine::GameObject* chooser = BuildChooser(CanvasContent(kGameplayCanvasName))) {
    if (auto* panel = chooser->GetComponent<Gameplay::PuzzleChooseDiffcultPanel>())
      panel->ads = SdkWiring::GameAds();
  }
  // A root of its own: the fingers are made here and then moved onto what they point at.
  engine::GameObject* guide = Ui::Child(kNewbeeManagerName, nullptr);
  guide->AddComponent<NewbeeManager>()->FingerPrefab = FingerTemplate();
}

}  // namespace TesselonApp::GameRoad
