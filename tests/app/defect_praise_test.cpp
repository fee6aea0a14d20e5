// The praise after placements on the game screen: which placement earns the "good" badge, and that
// the badge is drawn above the board, the tray and the carried pieces.

#include "defect_test_support.h"
#include "puzzle/board/puzzle_piece.h"

namespace TesselonApp::testing {
namespace {

using DefectPraiseTest = GameScreenTest;

TEST_F(DefectPraiseTest, GoodNeedsTheWholeBorderAndShowsOnTop) {
  Open();
  engine::GameObject* screen = panel->GetGameObject();
  auto badge = [screen]() -> engine::GameObject* {
    for (int i = 0; i < screen->ChildCount(); ++i) {
      if (screen->GetChild(i)->Name().find("GoodEffect") != std::string::npos)
        return screen->GetChild(i);
    }
    return nullptr;
  };
  auto place = [this](Gameplay::PuzzlePiece* piece) {
    piece->State = Gameplay::PuzzlePieceState::Overlay;
    piece->GetGameObject()->SetParent(Board()->RectTransform()->GetGameObject(), true);
    piece->SnapToBoard(Gameplay::PuzzlePieceEventOrigin::Player, true);
    Frame(20);  // the slide ends, then the praise rule runs
  };
  const int last = 5;  // a 6 x 6 board
  for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
    place(Board()->PieceAt(x, y));
  // The four corners are only four of the twenty border pieces: no "good" yet.
  EXPECT_EQ(badge(), nullptr);
  for (Gameplay::PuzzlePiece* piece : Board()->PuzzlePieces) {
    if (piece->isCorner && piece->State != Gameplay::PuzzlePieceState::Board) place(piece);
  }
  ASSERT_TRUE(Board()->IsAllCornerPiecesOnBoard());
  // Raised by the twentieth border piece, it is still showing.
  engine::GameObject* good = badge();
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetSiblingIndex(), screen->ChildCount() - 1);
}

}  // namespace
}  // namespace TesselonApp::testing
