/*
 * Places the strips of the game screen for the current window. Apply runs on start and on every
 * frame: it measures the parent rectangle and the banner, compares them and the end panel's state
 * with the values of the last placement, and returns early when nothing differs. Otherwise it
 * stores the new values first, because ScreenSize and ShiftBoardArea read them, and then runs
 * either PlaceTall or PlaceWide. Both write every strip in full, so neither depends on what the
 * other left behind.
 */
#include "app/scene/game_screen_layout.h"

#include <algorithm>

#include "app/scene/ad_placeholder_view.h"
#include "app/scene/game_road_screen.h"
#include "app/scene/game_templates.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/tween_shortcuts.h"
#include "puzzle/board/puzzle.h"

namespace TesselonApp::GameTemplates {
namespace {

constexpr float kBackButtonSize = 124.0f;
constexpr float kToolButtonSize = 132.0f;
constexpr float kBarButtonInset = 100.0f;
// The strips' backgrounds reach this far past their rectangles, under the window's edges.
constexpr float kStripOverhang = 40.0f;
// Room above the column's first button for the hint count's badge.
constexpr float kToolColumnTopMargin = 40.0f;
// The least room between two buttons of the column; a low window shrinks the buttons to keep it.
constexpr float kToolColumnGap = 12.0f;

// Anchors and pivot share one point, so `position` is measured between matching edges: anchor x 1
// with position x -100 puts the rectangle's right edge 100 left of its parent's right edge.
void PinTo(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position,
           engine::Vector2 size) {
  if (rect != nullptr) rect->SetPlacement(anchor, anchor, anchor, position, size);
}

// Insets are left, bottom, right, top. The last two are negated because the upper offset counts
// from the parent's top right corner; a negative inset reaches past the parent.
void StretchTo(engine::RectTransform* rect, engine::Vector4 insets) {
  if (rect == nullptr) return;
  rect->SetPlacement({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetOffsetMin({insets.x, insets.y});
  rect->SetOffsetMax({-insets.z, -insets.w});
}

}  // namespace

// World height divided by the screen's scale gives canvas units: 150 at scale 1.5 is 100. A scale
// of zero or less returns 0 before the division.
float GameScreenLayout::BannerInset() const {
  engine::GameObject* banner = AdPlaceholder::AdPlaceholderView::Banner();
  engine::RectTransform* own = screen.Get();
  if (banner == nullptr || own == nullptr || !banner->ActiveInHierarchy()) return 0.0f;
  auto* rect = banner->GetComponent<engine::RectTransform>();
  const float scale = own->GetTransform()->LossyScale().y;
  if (rect == nullptr || scale <= 0.0f) return 0.0f;
  const auto corners = rect->GetWorldCorners();
  return (corners[1].y - corners[0].y) / scale;
}

// Measures the parent and not the screen itself, whose height Apply cuts by the banner; otherwise
// a banner could flip the shape. A square window counts as tall.
GameScreenLayout::Shape GameScreenLayout::CurrentShape() const {
  engine::RectTransform* own = screen.Get();
  if (own == nullptr) return Shape::Tall;
  const engine::Rect area = own->ParentRect();
  return area.width > area.height ? Shape::Wide : Shape::Tall;
}

engine::Vector2 GameScreenLayout::ScreenSize() const {
  return {size_.x, size_.y - inset_};
}

void GameScreenLayout::Apply() {
  engine::RectTransform* own = screen.Get();
  if (own == nullptr) return;
  const Shape shape = CurrentShape();
  const auto* played = game.Get();
  // Before the first placement inset_ is still -1, so a puzzle that is already complete then
  // counts as unfinished here and the real banner height is used.
  const bool finished = placed_ && played != nullptr && played->IsProgressComplete();
  const bool completing = played != nullptr && !played->completeCoroutine.IsNull();
  // This stands before the early return because the end of the completion changes none of the
  // values compared there, and the picture would stay where it was.
  if (picturePending_ && !completing) {
    picturePending_ = false;
    if (finished) PlaceFinishedPicture(shape_);
  }
  const float inset = finished ? inset_ : BannerInset();
  const engine::Rect area = own->ParentRect();
  const engine::Vector2 size{area.width, area.height};
  const bool endShown = endPanel.Shown();
  // Returning here also keeps a running slide alive, since the code below kills it and writes the
  // board area's place afresh.
  if (placed_ && shape == shape_ && inset == inset_ && size == size_ && endShown == endShown_)
    return;
  const bool reshaped = !placed_ || shape != shape_;
  const bool endOpened = endShown && !endShown_;
  placed_ = true;
  shape_ = shape;
  inset_ = inset;
  size_ = size;
  endShown_ = endShown;
  // Killed before the area is placed again, or the old slide would go on pulling it to an outdated
  // target.
  boardSlide_.Kill();
  StretchTo(own, {0.0f, inset, 0.0f, 0.0f});
  if (shape == Shape::Wide) {
    PlaceWide();
    endPanel.PlaceWide(ScreenSize(), inset, reshaped);
  } else {
    PlaceTall();
    endPanel.PlaceTall(reshaped);
  }
  if (reshaped) {
    PlaceViewer(shape);
    // The completion's own move of the picture ends first; it was worked out for the old shape.
    if (completing) {
      picturePending_ = true;
    } else if (finished) {
      PlaceFinishedPicture(shape);
    }
  }
  ShiftBoardArea(endOpened);
}

void GameScreenLayout::PlaceViewer(Shape shape) {
  auto* displayer = viewer.Get();
  if (displayer == nullptr) return;
  if (shape == Shape::Wide) {
    displayer->SetHomePosition({-kToolColumnWidth - kViewerInset, -kViewerInset});
  } else {
    displayer->SetHomePosition({-kViewerInset, -kTopBarHeight - kViewerInset});
  }
}

void GameScreenLayout::PlaceFinishedPicture(Shape shape) {
  const auto* played = game.Get();
  Veltrane::TesselonEngine::Gameplay::Puzzle* board =
      played != nullptr ? played->Puzzle() : nullptr;
  engine::RectTransform* rect = board != nullptr ? board->RectTransform() : nullptr;
  // A tall screen's completion lifts the picture by the top bar; a wide one has a column there.
  if (rect != nullptr)
    rect->SetAnchoredPosition({0.0f, shape == Shape::Wide ? 0.0f : kTopBarHeight});
}

// Adds the shift to the place PlaceWide has just written, so it must follow PlaceWide; run twice
// on its own, it would shift twice. In a 2000 by 1000 screen the board's centre is ((250 + 2000 -
// 190) / 2, (250 + 1000) / 2) = (1030, 625). A picture centre of (600, 500) would move the area by
// (-430, -125).
void GameScreenLayout::ShiftBoardArea(bool slide) {
  engine::RectTransform* area = boardArea.Get();
  if (area == nullptr || shape_ != Shape::Wide || !endShown_) return;
  const engine::Vector2 size = ScreenSize();
  const engine::Vector2 played{(kSideColumnWidth + size.x - kToolColumnWidth) / 2.0f,
                               (kWideTrayHeight + size.y) / 2.0f};
  const engine::Vector2 target =
      area->AnchoredPosition() + (EndPanelLayout::WidePictureCentre(size) - played);
  const GameOverView* over = endPanel.view.Get();
  if (slide && over != nullptr) {
    boardSlide_ = engine::tween::DOAnchorPos(*area, target, over->duration);
  } else {
    area->SetAnchoredPosition(target);
  }
}

void GameScreenLayout::PlaceTall() {
  if (engine::RectTransform* top = topBar.Get())
    top->SetPlacement({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                      {0.0f, kTopBarHeight});
  PinTo(backButton.Get(), {0.0f, 0.5f}, {kBarButtonInset, 0.0f},
        {kBackButtonSize, kBackButtonSize});
  PinTo(viewButton.Get(), {1.0f, 0.5f}, {-kBarButtonInset, 0.0f},
        {kBackButtonSize, kBackButtonSize});
  PinTo(progressText.Get(), {0.5f, 0.5f}, {0.0f, 18.0f}, {420.0f, 90.0f});
  PinTo(pieceCountText.Get(), {0.5f, 0.5f}, {0.0f, -50.0f}, {420.0f, 50.0f});
  StretchTo(boardArea.Get(), {0.0f, kTrayHeight, 0.0f, kTopBarHeight});
  StretchTo(themeContent.Get(), {0.0f, kTrayHeight, 0.0f, kTopBarHeight});
  if (engine::RectTransform* t = tray.Get())
    t->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kTrayHeight});
  StretchTo(trayBackground.Get(), {-kStripOverhang, -kStripOverhang, -kStripOverhang, 0.0f});
  if (engine::RectTransform* bar = toolBar.Get())
    bar->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, kTrayHeight},
                      {0.0f, GameRoad::kToolBarHeight});
  for (int slot = 0; slot < static_cast<int>(toolButtons.size()); ++slot) {
    if (engine::RectTransform* b = toolButtons[slot].Get()) {
      PinTo(b, {(slot + 0.5f) / 5.0f, 0.5f}, {0.0f, 0.0f}, {kToolButtonSize, kToolButtonSize});
      // PinTo left the slot's anchor as the pivot; the middle is needed to centre the button on
      // its slot. The scale is reset because PlaceWide may have shrunk it.
      b->SetPivot({0.5f, 0.5f});
      b->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  if (engine::RectTransform* card = tipsAdCard.Get())
    card->SetPlacement({0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f},
                       {190.0f, kTrayHeight + GameRoad::kToolBarHeight + 110.0f}, {320.0f, 150.0f});
}

void GameScreenLayout::PlaceWide() {
  if (engine::RectTransform* top = topBar.Get())
    top->SetPlacement({0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                      {kSideColumnWidth, 0.0f});
  PinTo(backButton.Get(), {0.5f, 1.0f}, {0.0f, -60.0f}, {kBackButtonSize, kBackButtonSize});
  PinTo(viewButton.Get(), {0.5f, 0.0f}, {0.0f, 60.0f}, {kBackButtonSize, kBackButtonSize});
  PinTo(progressText.Get(), {0.5f, 0.5f}, {0.0f, 18.0f}, {kSideColumnWidth - 20.0f, 90.0f});
  PinTo(pieceCountText.Get(), {0.5f, 0.5f}, {0.0f, -50.0f}, {kSideColumnWidth - 20.0f, 50.0f});
  const engine::Vector4 board{kSideColumnWidth, kWideTrayHeight, kToolColumnWidth, 0.0f};
  StretchTo(boardArea.Get(), board);
  StretchTo(themeContent.Get(), board);
  if (engine::RectTransform* t = tray.Get()) {
    t->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                    {0.0f, kWideTrayHeight});
    // Only the left end moves in. The right end stays at the screen's edge, under the tool column,
    // which starts at kWideTrayHeight.
    t->SetOffsetMin({kSideColumnWidth, 0.0f});
  }
  // Not under the left column.
  StretchTo(trayBackground.Get(), {0.0f, -kStripOverhang, -kStripOverhang, 0.0f});
  if (engine::RectTransform* bar = toolBar.Get())
    bar->SetPlacement({1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, kWideTrayHeight},
                      {kToolColumnWidth, -kWideTrayHeight - kToolColumnTopMargin});
  // At a screen height of 700, a slot is (700 - 250 - 40) / 5 = 82 high, so the scale is 82 / 144,
  // about 0.57. From 1010 up the buttons keep their full size.
  const float slotHeight = (ScreenSize().y - kWideTrayHeight - kToolColumnTopMargin) /
                           static_cast<float>(toolButtons.size());
  const float buttonScale = std::clamp(slotHeight / (kToolButtonSize + kToolColumnGap), 0.1f, 1.0f);
  for (int slot = 0; slot < static_cast<int>(toolButtons.size()); ++slot) {
    if (engine::RectTransform* b = toolButtons[slot].Get()) {
      // Slot 0 is the top one: the anchors run 0.9, 0.7, 0.5, 0.3, 0.1.
      PinTo(b, {0.5f, 1.0f - (slot + 0.5f) / 5.0f}, {0.0f, 0.0f},
            {kToolButtonSize, kToolButtonSize});
      b->SetPivot({0.5f, 0.5f});
      b->SetLocalScale({buttonScale, buttonScale, 1.0f});
    }
  }
  // Beside the hint button, at the top of the tool column.
  if (engine::RectTransform* card = tipsAdCard.Get())
    card->SetPlacement({1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                       {-kToolColumnWidth - 180.0f, -110.0f}, {320.0f, 150.0f});
}

}  // namespace TesselonApp::GameTemplates
