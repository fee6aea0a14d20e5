#pragma once
// EndPanelLayout: the end-of-puzzle panel of the game screen for the screen's shape, and where
// the finished picture and its save and share buttons go beside it.
//
//  - Tall: a sheet along the bottom edge, rising from below; the recommendations side by side;
//    the finished picture above it with its buttons over the picture's lower edge.
//  - Wide: a sheet along the right edge over the tool column, sliding in from the right; its
//    contents stacked and shrunk to fit the height; the finished picture centred in the space
//    left of it, its buttons under it.

#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "game/game_over_view.h"

namespace TesselonApp::GameTemplates {

// The tall arrangement, which the template builds: offsets from the panel's centre, canvas units.
namespace TallEndPanel {
constexpr float kHeight = 700.0f;
constexpr engine::Vector2 kTitle{0.0f, 300.0f};
constexpr engine::Vector2 kTitleSize{900.0f, 70.0f};
constexpr engine::Vector2 kItem{235.0f, 35.0f};  // the second item is mirrored
constexpr float kItemSize = 380.0f;
constexpr engine::Vector2 kMore{0.0f, -260.0f};
constexpr engine::Vector2 kMoreSize{520.0f, 130.0f};
// The background reaches past the window's bottom and side edges.
constexpr engine::Vector4 kBackInsets{-40.0f, -40.0f, -40.0f, 0.0f};
// The touch guard reaches far above the panel, over the rising picture.
constexpr engine::Vector4 kMaskInsets{-100.0f, -100.0f, -100.0f, -2000.0f};
}  // namespace TallEndPanel

class EndPanelLayout {
 public:
  engine::Handle<GameOverView> view;
  engine::Handle<engine::RectTransform> panel;
  engine::Handle<engine::RectTransform> back;
  engine::Handle<engine::RectTransform> title;
  std::array<engine::Handle<engine::RectTransform>, 2> items;
  engine::Handle<engine::RectTransform> more;
  engine::Handle<engine::RectTransform> mask;
  engine::Handle<engine::RectTransform> finishedButtons;

  // The panel is up (or on its way).
  bool Shown() const;
  // `reshaped`: the screen changed shape, so the panel itself is placed anew (a panel on its way
  // up jumps to its place); otherwise it keeps its position and only its contents move.
  void PlaceTall(bool reshaped);
  // `screen`: the game screen's size, canvas units; `inset`: the strip under it (the banner's
  // place), which the panel's background covers too.
  void PlaceWide(engine::Vector2 screen, float inset, bool reshaped);
  // Wide: where the finished picture's centre goes, from the screen's bottom-left corner.
  static engine::Vector2 WidePictureCentre(engine::Vector2 screen);
};

}  // namespace TesselonApp::GameTemplates
