// The game screen's layout after the window changes size under a running game, and in landscape.

#include <algorithm>
#include <string>

#include "app/scene/ad_placeholder_view.h"
#include "defect_test_support.h"
#include "engine/ui/rect_mask.h"
#include "game/puzzle_panel.h"
#include "puzzle/board/puzzle_piece.h"

namespace TesselonApp::testing {
namespace {

class DefectLayoutTest : public GameScreenTest {
 protected:
  void Resize(int width, int height) {
    engine::Screen::SetSize(width, height);
    engine::Input::System().SetScreenSize(width, height);
    Frame(10);
  }
  // The right edge (screen x) of the rightmost tray piece that is switched on.
  float RightmostTrayPiece() const {
    float right = 0.0f;
    engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
    for (int i = 0; i < row->ChildCount(); ++i) {
      engine::GameObject* child = row->GetChild(i);
      if (!child->ActiveInHierarchy() || child->GetComponent<Gameplay::PuzzlePiece>() == nullptr)
        continue;
      right = std::max(right, child->GetTransform()->Position().x);
    }
    return right;
  }
  engine::Rect ScreenRectOf(engine::RectTransform* rt) const {
    const auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  Gameplay::PuzzlePanel* Viewport() const { return panel->puzzlePanel.Get(); }
  engine::Rect ScreenRectOf(const char* path) const {
    engine::GameObject* found = panel->GetGameObject()->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? ScreenRectOf(found->GetComponent<engine::RectTransform>())
                            : engine::Rect{};
  }
  // The side of the first tray piece on screen.
  float TrayPieceSide() const {
    engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
    for (int i = 0; i < row->ChildCount(); ++i) {
      if (auto* piece = row->GetChild(i)->GetComponent<Gameplay::PuzzlePiece>())
        return ScreenRectOf(piece->RectTransform()).width;
    }
    ADD_FAILURE() << "no tray piece";
    return 0.0f;
  }
  // Wide: the top bar and the tool bar are columns beside the board, the tray a strip under it
  // reaching the window's right edge, and the board is fitted to the height above the tray.
  void ExpectWideLayout(float width, float height, float bottom) const {
    const engine::Rect top = ScreenRectOf("TopGroup");
    const engine::Rect tools = ScreenRectOf("ToolBar");
    const engine::Rect tray = ScreenRectOf(Tray()->RectTransform());
    const engine::Rect view = ScreenRectOf(Viewport()->scrollRectTransform.Get());
    const engine::Rect board = Board()->PuzzleBoardWorldRect;
    EXPECT_NEAR(top.x, 0.0f, 0.5f);
    EXPECT_NEAR(top.y + top.height, height, 0.5f);
    EXPECT_LE(top.x + top.width, board.x);
    EXPECT_NEAR(tools.x + tools.width, width, 0.5f);
    EXPECT_GE(tools.x, board.x + board.width);
    EXPECT_NEAR(tray.y, bottom, 0.5f);
    EXPECT_NEAR(tray.x + tray.width, width, 0.5f);
    EXPECT_NEAR(tray.x, top.x + top.width, 0.5f);
    EXPECT_NEAR(view.y, tray.y + tray.height, 0.5f);
    EXPECT_NEAR(view.y + view.height, height, 0.5f);
    ExpectBoardFitted();
    // Most of the height above the tray, not the small square a top bar over it left.
    EXPECT_GT(board.height, 0.8f * view.height);
    EXPECT_GT(board.height, 0.55f * (height - bottom));
    EXPECT_NEAR(TrayPieceSide(), Board()->PuzzlePieceWorldSize, 0.03f * TrayPieceSide());
    EXPECT_GT(RightmostTrayPiece(), 0.85f * width);
  }
  // The banner strip, shown as the ad stand-in shows it; its top edge on screen.
  float ShowBanner() {
    AdPlaceholder::AdPlaceholderView().SetBannerVisible(true);
    Frame(10);
    engine::GameObject* banner = AdPlaceholder::AdPlaceholderView::Banner();
    EXPECT_NE(banner, nullptr);
    if (banner == nullptr) return 0.0f;
    const engine::Rect strip = ScreenRectOf(banner->GetComponent<engine::RectTransform>());
    EXPECT_GT(strip.height, 10.0f);
    return strip.y + strip.height;
  }
  // The board fills its visible area along one side and lies inside it.
  void ExpectBoardFitted() const {
    const engine::Rect view = ScreenRectOf(Viewport()->scrollRectTransform.Get());
    const engine::Rect board = Board()->PuzzleBoardWorldRect;
    EXPECT_NEAR(Viewport()->RectTransform()->LocalScale().x, Viewport()->MiniZoom(), 1e-4f);
    EXPECT_GE(board.x, view.x - 0.5f);
    EXPECT_LE(board.x + board.width, view.x + view.width + 0.5f);
    EXPECT_GE(board.y, view.y - 0.5f);
    EXPECT_LE(board.y + board.height, view.y + view.height + 0.5f);
    EXPECT_GT(std::max(board.width / view.width, board.height / view.height), 0.8f);
  }
};

TEST_F(DefectLayoutTest, ALiveResizeRefitsTheBoardAndWidensTheTray) {
  Open();
  ExpectBoardFitted();
  EXPECT_GT(RightmostTrayPiece(), 0.8f * 540.0f);

  Resize(1280, 720);
  ExpectBoardFitted();
  // The row shows pieces across the whole new width, not only across the old one.
  EXPECT_GT(RightmostTrayPiece(), 0.85f * 1280.0f);
  // The drop edge moved with the tray: its top is the tray's top now.
  const engine::Rect tray = ScreenRectOf(Tray()->RectTransform());
  EXPECT_FLOAT_EQ(Tray()->parentWorldCorners[2].y, tray.y + tray.height);
  EXPECT_FLOAT_EQ(Tray()->parentWorldCorners[2].x, tray.x + tray.width);

  Resize(540, 960);
  ExpectBoardFitted();
}

// The banner strip keeps its place at the bottom: the tray and the board sit above it, and the
// screen takes the whole window again once it is hidden.
TEST_F(DefectLayoutTest, TheBannerStripKeepsTheTrayAndTheBoardAboveIt) {
  Open();
  const float bannerTop = ShowBanner();
  const engine::Rect tray = ScreenRectOf(Tray()->RectTransform());
  EXPECT_NEAR(tray.y, bannerTop, 0.5f);
  EXPECT_GT(RightmostTrayPiece(), 0.8f * 540.0f);
  ExpectBoardFitted();
  EXPECT_GE(Board()->PuzzleBoardWorldRect.y, tray.y + tray.height - 0.5f);

  AdPlaceholder::AdPlaceholderView().SetBannerVisible(false);
  Frame(10);
  EXPECT_NEAR(ScreenRectOf(Tray()->RectTransform()).y, 0.0f, 0.5f);
  ExpectBoardFitted();
}

// A tray piece pulled up inside its slot is drawn whole: the row's clip reaches above the tray,
// so the piece does not vanish in the strip between the board and the tray before it is handed
// over to the board.
TEST_F(DefectLayoutTest, APiecePulledUpInItsSlotIsNotClipped) {
  Open();
  engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
  auto* piece = row->GetChild(1)->GetComponent<Gameplay::PuzzlePiece>();
  ASSERT_NE(piece, nullptr);
  const engine::RectMask* clip = Tray()->scorllRect.Get()->GetComponent<engine::RectMask>();
  ASSERT_NE(clip, nullptr);
  engine::Vector2 finger = Screen2(piece->WorldPosition());
  inject->Press(1, finger);
  Frame();
  int framesInSlotAboveTray = 0;
  for (int i = 0; i < 40 && piece->GetGameObject()->Parent() == row; ++i) {
    finger.y += 4.0f;
    inject->Move(1, finger);
    Frame();
    if (piece->GetGameObject()->Parent() != row) break;
    const engine::Rect drawn = ScreenRectOf(piece->RectTransform());
    const engine::Rect tray = ScreenRectOf(Tray()->RectTransform());
    if (drawn.y + drawn.height > tray.y + tray.height) ++framesInSlotAboveTray;
    EXPECT_LE(drawn.y + drawn.height, clip->ScreenClipRect().y + clip->ScreenClipRect().height);
  }
  EXPECT_GT(framesInSlotAboveTray, 0);  // the case that matters was met
  EXPECT_NE(piece->GetGameObject()->Parent(), row);
  inject->Release(1);
  Frame(20);
}

class DefectLayoutLandscapeTest : public DefectLayoutTest {
 protected:
  engine::Vector2 ScreenSize() const override { return {1280, 720}; }
};

// A wide window lays the screen out in columns, from a fresh start, above the banner, and after
// a live resize from a tall window.
TEST_F(DefectLayoutLandscapeTest, AWideWindowPutsTheBarsBesideTheBoard) {
  Open();
  ExpectWideLayout(1280.0f, 720.0f, 0.0f);
  const float bannerTop = ShowBanner();
  ExpectWideLayout(1280.0f, 720.0f, bannerTop);

  Resize(540, 960);
  ExpectBoardFitted();
  EXPECT_NEAR(ScreenRectOf("TopGroup").width, 540.0f, 0.5f);  // a bar across the top again
  Resize(1280, 720);
  ExpectWideLayout(1280.0f, 720.0f, bannerTop);
}

// In a low wide window the tool column's five buttons shrink to stay apart inside the column.
TEST_F(DefectLayoutLandscapeTest, ALowWideWindowKeepsTheToolButtonsApart) {
  Open();
  ShowBanner();
  Resize(2400, 720);
  const engine::Rect column = ScreenRectOf("ToolBar");
  float below = column.y + column.height;
  for (const char* name :
       {"HintButton", "ClearButton", "SortButton", "ShowPictureButton", "ChangeBGButton"}) {
    const engine::Rect button = ScreenRectOf((std::string("ToolBar/") + name).c_str());
    EXPECT_LE(button.y + button.height, below) << name;
    EXPECT_GE(button.y, column.y - 0.5f) << name;
    EXPECT_GT(button.height, 40.0f) << name;
    below = button.y;
  }
}

TEST_F(DefectLayoutTest, AResizeToAWideWindowPutsTheBarsBesideTheBoard) {
  Open();
  Resize(1280, 720);
  ExpectWideLayout(1280.0f, 720.0f, 0.0f);
}

// A piece pulled out of the tray leaves the tray's clipped row as soon as it is above the tray,
// also after the window changed size under the game (the tray once judged that against where its
// top had been at start, so the piece stayed clipped, unseen, in the strip above the tray).
TEST_F(DefectLayoutLandscapeTest, APiecePulledOutOfTheTrayStaysVisibleAfterAResize) {
  Open();
  Resize(540, 960);
  Gameplay::PuzzlePiece* piece = nullptr;
  engine::GameObject* row = Tray()->piecesParent.Get()->GetGameObject();
  for (int i = 0; i < row->ChildCount() && piece == nullptr; ++i) {
    engine::GameObject* child = row->GetChild(i);
    const float x = child->GetTransform()->Position().x;
    if (child->ActiveInHierarchy() && x > 60.0f && x < 480.0f)
      piece = child->GetComponent<Gameplay::PuzzlePiece>();
  }
  ASSERT_NE(piece, nullptr);
  const float trayTop =
      ScreenRectOf(Tray()->RectTransform()).y + ScreenRectOf(Tray()->RectTransform()).height;
  engine::Vector2 finger = Screen2(piece->WorldPosition());
  inject->Press(1, finger);
  Frame();
  const float half = Tray()->pieceSize / 2.0f * piece->GetTransform()->LossyScale().y;
  while (piece->WorldPosition().y - half < trayTop + 10.0f && finger.y < 900.0f) {
    finger.y += 8.0f;
    inject->Move(1, finger);
    Frame();
  }
  EXPECT_EQ(piece->GetGameObject()->Parent(), Tray()->movingPiecesParent.Get()->GetGameObject());
  inject->Release(1);
  Frame(20);
}

}  // namespace
}  // namespace TesselonApp::testing
