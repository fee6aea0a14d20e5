#pragma once
// GameScreenLayout: places the game screen's strips for the window it is in, every frame, so a
// live resize or the banner coming and going moves them at once (the board viewport and the tray
// follow their rectangles on their own).
//
//  - The banner strip of the ad stand-in keeps its place at the bottom: while it is shown, the
//    whole screen sits above it. A finished puzzle keeps the place it was played in: its
//    completion hides the banner while the finished picture moves into place.
//  - Tall window: top bar, board, tool bar over the board's lower edge, tray at the bottom.
//  - Wide window: the top bar becomes a left column and the tool bar a right column (its buttons
//    shrunk in a low window), the tray a lower strip between them, and the board takes the
//    whole height left above the tray.
//  - The end-of-puzzle panel and the finished picture: see EndPanelLayout. In a wide window the
//    board area slides left with the picture while the panel slides in; after a change of shape
//    a finished picture is put where that shape's completion leaves it.
//  - The picture viewer opens over the board area's top right corner; a change of shape sends it
//    there again.

#include <array>

#include "app/scene/game_end_panel_layout.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/game_panel.h"
#include "game/puzzle_image_displayer.h"

namespace TesselonApp::GameTemplates {

// Widths of the wide layout's side columns and the height of its tray, canvas units.
constexpr float kSideColumnWidth = 250.0f;
constexpr float kToolColumnWidth = 190.0f;
constexpr float kWideTrayHeight = 250.0f;
// The viewer's centre, in from the board area's top right corner.
constexpr float kViewerInset = 210.0f;

class GameScreenLayout : public engine::Component {
 public:
  enum class Shape { Tall, Wide };

  engine::Handle<engine::RectTransform> screen;
  engine::Handle<Tesselon::Scripts::Menu::Panel::View::GamePanel> game;
  engine::Handle<engine::RectTransform> topBar;
  engine::Handle<engine::RectTransform> backButton;
  engine::Handle<engine::RectTransform> viewButton;
  engine::Handle<engine::RectTransform> progressText;
  engine::Handle<engine::RectTransform> pieceCountText;
  engine::Handle<engine::RectTransform> boardArea;
  engine::Handle<engine::RectTransform> themeContent;
  engine::Handle<engine::RectTransform> tray;
  engine::Handle<engine::RectTransform> trayBackground;
  engine::Handle<engine::RectTransform> toolBar;
  std::array<engine::Handle<engine::RectTransform>, 5> toolButtons;
  engine::Handle<engine::RectTransform> tipsAdCard;
  engine::Handle<Veltrane::TesselonEngine::Gameplay::PuzzleImageDisplayer> viewer;
  EndPanelLayout endPanel;

  // The banner's height in the screen's canvas units, 0 while none is shown.
  float BannerInset() const;
  // The shape the screen's parent rectangle asks for.
  Shape CurrentShape() const;
  // Places everything now (also done every frame when something changed).
  void Apply();

 protected:
  void OnStarted() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  void PlaceTall();
  void PlaceWide();
  void PlaceViewer(Shape shape);
  // The finished picture's offset inside the viewport, as that shape's completion leaves it.
  void PlaceFinishedPicture(Shape shape);
  // Wide, with the end-of-puzzle panel up: the board area moved so the picture sits beside it.
  void ShiftBoardArea(bool slide);
  engine::Vector2 ScreenSize() const;

  bool placed_ = false;
  Shape shape_ = Shape::Tall;
  float inset_ = -1.0f;
  engine::Vector2 size_;
  bool endShown_ = false;
  // A change of shape came while the completion still moved the picture.
  bool picturePending_ = false;
  engine::tween::Tween boardSlide_;
};

}  // namespace TesselonApp::GameTemplates
