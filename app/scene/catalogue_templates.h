#pragma once
// The built-in catalogue's screens, built in code as an editor would have authored them (canvas
// units of the 1080 x 1920 reference):
//
// Menu canvas content:
//   HomeTab        (default) ContinueSection (saved games) and RandomSection (puzzles to try)
//   CategoriesTab  one CategoryWidget per category, two to a row
//   SettingsTab    one SettingsOptionWidget per gameplay option: FreeSnap and Rotation with an
//                  info button, ShufflePieces without
//   TabBar         the three tab toggles
//   CategoryPanel  CategoryOverlay: the category's puzzles, each with its difficulty buttons
//   PromptPanel    PromptOverlay ("Load Game?", the options' explanations)
//
// Gameplay canvas content:
//   PuzzleOverlay  (default) the board area and tray of the game screen, the top bar (back,
//                  progress, piece order, reference picture toggle), the reference picture and
//                  the next button "NextButton"

#include "engine/core/object.h"

namespace Veltrane::TesselonEngine::Menu {
class GameplayMenuController;
}  // namespace Veltrane::TesselonEngine::Menu

namespace TesselonApp::CatalogueTemplates {

constexpr const char* kHomeTabName = "HomeTab";
constexpr const char* kCategoriesTabName = "CategoriesTab";
constexpr const char* kSettingsTabName = "SettingsTab";
constexpr const char* kTabBarName = "TabBar";
constexpr const char* kCategoryPanelName = "CategoryPanel";
constexpr const char* kPromptPanelName = "PromptPanel";
constexpr const char* kPuzzleOverlayName = "PuzzleOverlay";
constexpr const char* kNextButtonName = "NextButton";

void BuildMenu(engine::GameObject* content);
// Also sets the controller's board and next button.
void BuildGameplay(engine::GameObject* content,
                   Veltrane::TesselonEngine::Menu::GameplayMenuController& controller);

}  // namespace TesselonApp::CatalogueTemplates
