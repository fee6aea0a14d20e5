#pragma once
// The game screen "GamePanel" of the gameplay canvas, built in code as an editor would have
// authored it (canvas units of the 1080 x 1920 reference):
//
//   GamePanel            GamePanel (the overlay), stretched over the canvas
//     ThemeContent       the soft light behind the board (hidden by the completion)
//     BoardArea          ScrollRect: the visible board area between the top bar and the tray
//       BoardContent     the viewport's parent
//         PuzzleCenterPoint  the play area the board fits its piece container to
//         PieceContainer     where loose pieces are kept inside
//         PuzzlePanel    PuzzlePanelInteraction, ScaleTween, PuzzlePanel, a clear hit area
//           Board        Puzzle (mask atlas, piece template); Well, Outline, Final, Frame
//     PiecesTray         PuzzlePiecesPanel with its canvas group; Scroll (ScrollRect, trigger,
//                        mask) > Row (the scroll content holding the tray's pieces)
//     TopGroup           canvas group: back button, progress, piece count, picture button
//     DisplayContent     the picture viewer (PuzzleImageDisplayer), hidden until asked for
//     FinishedButtons    the finished picture's save and share buttons, between the finished
//                        picture and the end-of-puzzle panel
//     MovingPieces       carried pieces, drawn above everything else
// with the game road's parts (background, tool bar, offer card, theme chooser, end-of-puzzle
// panel) and the screen's hooks from game_road_screen.h.
//
// The six difficulty presets go into settingsList in piece-count order.

#include <memory>
#include <vector>

#include "engine/core/template.h"
#include "puzzle/geometry/scriptable_objects.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Veltrane::TesselonEngine::Gameplay {
class Puzzle;
class PuzzlePanel;
class PuzzlePanelInteraction;
class PuzzlePiecesPanel;
}  // namespace Veltrane::TesselonEngine::Gameplay

namespace TesselonApp::GameTemplates {

constexpr const char* kGamePanelName = "GamePanel";

// Sizes of the screen's strips, canvas units.
constexpr float kTopBarHeight = 200.0f;
constexpr float kTrayHeight = 330.0f;
// The tray's row: gap between slots, margin before the first and after the last, and above.
constexpr float kTrayPieceGap = 60.0f;
constexpr float kTrayLeftPadding = 50.0f;
constexpr float kTrayTopPadding = 90.0f;
// The finished picture's save and share buttons: their centre above the screen's bottom.
constexpr float kFinishedButtonsY = 775.0f;

using PresetList = std::vector<
    std::shared_ptr<const Veltrane::TesselonEngine::ScriptableObjects::PuzzleSettingsObject>>;

engine::Template GamePanelTemplate(PresetList presets);

// The board area ("BoardArea" with its viewport and board) and the tray ("PiecesTray") as the
// game screen lays them out, for any screen that plays a board.
struct BoardParts {
  Veltrane::TesselonEngine::Gameplay::Puzzle* board = nullptr;
  Veltrane::TesselonEngine::Gameplay::PuzzlePanel* viewport = nullptr;
  Veltrane::TesselonEngine::Gameplay::PuzzlePanelInteraction* panAndZoom = nullptr;
};
BoardParts BuildBoardArea(engine::GameObject* screen);
Veltrane::TesselonEngine::Gameplay::PuzzlePiecesPanel* BuildTray(engine::GameObject* screen,
                                                                 const BoardParts& parts);

}  // namespace TesselonApp::GameTemplates
