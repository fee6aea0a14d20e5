#pragma once
// The game road's parts of the game screen "GamePanel", built into its template:
//
//   GameBackground     the theme's backdrop (first child)
//   ToolBar            PuzzleToolBar: hint (count or ad icon), clear, border filter, viewer,
//                      theme; above the tray
//   TipsAdCard         GetTipsAdItem, the two-hint offer card with its countdown ring
//   ThemePanel         PuzzleThemeChangePanel; its first child is the chooser the theme button
//                      shows, nine theme swatches and a close button
//   GameOverView       the end-of-puzzle panel: two recommendations and "more"
// and the screen's hooks: tool bar, end-of-puzzle panel, reward popups, guide, ads, analytics.

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Tesselon::Scripts::Menu::Panel::View {
class GamePanel;
}  // namespace Tesselon::Scripts::Menu::Panel::View

namespace Veltrane::TesselonEngine::Gameplay {
class Puzzle;
class PuzzlePanel;
class PuzzlePiecesPanel;
class PuzzleImageDisplayer;
}  // namespace Veltrane::TesselonEngine::Gameplay

namespace TesselonApp::GameRoad {

constexpr float kToolBarHeight = 170.0f;

struct ScreenParts {
  Tesselon::Scripts::Menu::Panel::View::GamePanel* panel = nullptr;
  Veltrane::TesselonEngine::Gameplay::Puzzle* board = nullptr;
  Veltrane::TesselonEngine::Gameplay::PuzzlePanel* viewport = nullptr;
  Veltrane::TesselonEngine::Gameplay::PuzzlePiecesPanel* tray = nullptr;
  Veltrane::TesselonEngine::Gameplay::PuzzleImageDisplayer* viewer = nullptr;
  engine::Image* boardShadow = nullptr;  // the light behind the board
  engine::Image* trayBackground = nullptr;
};

// Adds the parts above to `screen` (before the viewer and the carried pieces, which stay on
// top) and installs the screen's hooks.
void BuildScreenParts(engine::GameObject* screen, const ScreenParts& parts);

}  // namespace TesselonApp::GameRoad
