/*
 * Starts built-in puzzles and works out the pictures and short texts the catalogue's widgets
 * display. A start finds the gameplay controller by its configured name, switches it on, then
 * passes it one package built from the puzzle and the preset. ShowPicture gets its ratio from
 * PictureAspect, so a puzzle without a texture still gives the fitter a number. The functions keep
 * no state between calls.
 */
#include "library/catalogue/catalogue_play.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/raw_image.h"
#include "game/catalogue/gameplay_menu_controller.h"
#include "services/localization_manager.h"
#include "ui/internal_app_settings.h"

namespace Veltrane::TesselonEngine::Menu {

bool StartBuiltInPuzzle(const ScriptableObjects::PuzzleInfoObject& puzzle,
                        const ScriptableObjects::PuzzleSettingsObject& settings, bool tryLoad) {
  const std::string& name = Tools::Settings::InternalAppSettings::GameplayMenuControllerName;
  auto* gameplay = MenuController::GetMenuController<GameplayMenuController>(name);
  if (gameplay == nullptr) {
    engine::Log::Error("No built-in gameplay canvas is registered as {0}", name);
    return false;
  }
  // The canvas is active before StartPuzzle runs. The null check above returns first, so a failed
  // start changes nothing.
  gameplay->SetActive(true);
  Model::PuzzleSettingsPackage package;
  package.puzzleTexture = puzzle.PuzzleTexture;
  package.puzzleSettings = settings.PuzzleSettings();
  package.seed = puzzle.Seed;
  package.puzzleId = puzzle.Id;
  gameplay->StartPuzzle(package, tryLoad);
  return true;
}

float PictureAspect(const ScriptableObjects::PuzzleInfoObject& puzzle) {
  const engine::Texture* texture = puzzle.PuzzleTexture.Get();
  // A height of 0 would spoil the division below, so it counts as no picture. A 1024 by 512
  // texture gives 2.0.
  if (texture == nullptr || texture->Height() <= 0) return 1.0f;
  return static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
}

void ShowPicture(const ScriptableObjects::PuzzleInfoObject& puzzle, engine::RawImage* icon,
                 engine::AspectRatioFitter* fitter) {
  if (icon != nullptr) icon->SetTexture(puzzle.PuzzleTexture);
  if (fitter != nullptr) fitter->SetAspectRatio(PictureAspect(puzzle));
}

std::string PresetLabel(const ScriptableObjects::PuzzleSettingsObject& settings) {
  // Columns come first: 6 columns and 4 rows read "6*4".
  return engine::Format("{0}*{1}", settings.PuzzleSettings().columns,
                        settings.PuzzleSettings().rows);
}

std::string Localized(const std::string& key) {
  Localization::LocalizationManager* manager = Localization::LocalizationManager::InstanceIfAny();
  return manager != nullptr ? manager->GetLocalizedText(key) : key;
}

}  // namespace Veltrane::TesselonEngine::Menu
