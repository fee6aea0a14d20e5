#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input_test_fixture.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

using Log = std::vector<std::string>;

class PieceDragTest : public BoardInputFixture {
 protected:
  // Records the three events of a piece; the up line says whether the piece still held its
  // pointer and what state it was in when the event was raised.
  void Record(PuzzlePiece* p) {
    PuzzlePieceInteraction* d = Drag(p);
    d->OnPiecePointerDown +=
        [this](engine::PointerEventData&, PuzzlePiece*) { log.push_back("down"); };
    d->OnPieceDrag += [this](engine::PointerEventData&, PuzzlePiece*) { log.push_back("drag"); };
    d->OnPiecePointerUp += [this, d](engine::PointerEventData&, PuzzlePiece* piece) {
      log.push_back(std::string("up carried=") + (d->HasActivePointerEvent() ? "1" : "0") +
                    " state=" + std::to_string(static_cast<int>(piece->State)));
    };
  }
  static void Unrecord(PuzzlePiece* p) {
    Drag(p)->OnPiecePointerDown.Clear();
    Drag(p)->OnPieceDrag.Clear();
    Drag(p)->OnPiecePointerUp.Clear();
  }
  // Frames enough for the follow to settle (half a second).
  void Settle() { runner->RunFrames(32); }

  Log log;
};

TEST_F(PieceDragTest, UpIsRaisedBeforeTheDropWhileThePieceStillHoldsItsPointer) {
  for (bool dropEvents : {true, false}) {
    SCOPED_TRACE(dropEvents ? "drop test by the piece" : "drop test left to the host");
    StartGame();
    log.clear();
    PuzzlePiece* p = Lay(0, 0, {100.0f, 300.0f});  // a border piece, away from its cell
    Drag(p)->SetTriggerDropEvent(dropEvents);
    Unrecord(p);  // the pooled piece of the previous round
    Record(p);
    board->OnPuzzleSnap.Clear();
    board->OnPuzzleSnap += [this] { log.push_back("snap"); };

    Press(10, {100.0f, 300.0f});
    EXPECT_TRUE(Drag(p)->HasActivePointerEvent());
    MoveTo(10, {140.0f, 340.0f});
    MoveTo(10, CellCentre(0, 0));
    Settle();
    Release(10);

    // Up first, with the pointer still held and the piece not yet tested; the lock after it.
    Log expected{"down", "drag", "drag", "up carried=1 state=1"};
    if (dropEvents) expected.push_back("snap");
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(Drag(p)->HasActivePointerEvent());
    EXPECT_FALSE(Drag(p)->isDragging);
    EXPECT_EQ(p->State, dropEvents ? PuzzlePieceState::Board : PuzzlePieceState::Overlay);
    if (!dropEvents) {
      board->Clear();
      continue;
    }

    // A locked piece takes no touch: its trigger and touch area are off.
    EXPECT_FALSE(Drag(p)->EventTrigger()->IsEnabled());
    EXPECT_FALSE(p->touchArea.Get()->RaycastTarget());
    runner->RunFrames(16);  // the lock slide
    log.clear();
    Press(11, CellCentre(0, 0));
    Release(11);
    EXPECT_TRUE(log.empty());

    // A reset piece can be touched again.
    board->Clear();
    EXPECT_TRUE(Drag(p)->EventTrigger()->IsEnabled());
    EXPECT_TRUE(p->touchArea.Get()->RaycastTarget());
    EXPECT_FALSE(Drag(p)->HasActivePointerEvent());
  }
}

TEST_F(PieceDragTest, ASecondFingerNeitherTakesNorReleasesACarriedPiece) {
  StartGame();
  PuzzlePiece* p = Lay(1, 1, {300.0f, 600.0f});
  Record(p);
  Press(10, {300.0f, 600.0f});
  EXPECT_EQ(guide, (Log{"stop", "finish"}));
  const std::shared_ptr<engine::PointerEventData> first = Drag(p)->activePointerEvent;

  // The second press still tells the guide, and changes nothing else.
  Press(11, {310.0f, 610.0f});
  EXPECT_EQ(guide, (Log{"stop", "finish", "stop", "finish"}));
  EXPECT_EQ(Drag(p)->activePointerEvent, first);
  MoveTo(11, {400.0f, 700.0f});
  Settle();
  EXPECT_EQ(Pos(p), (engine::Vector2{300.0f, 600.0f}));
  Release(11);
  EXPECT_TRUE(Drag(p)->HasActivePointerEvent());

  // The carrying finger still moves it.
  MoveTo(10, {250.0f, 550.0f});
  Settle();
  EXPECT_NEAR(Pos(p).x, 250.0f, 0.01f);
  EXPECT_NEAR(Pos(p).y, 550.0f, 0.01f);
  Release(10);
  EXPECT_EQ(log, (Log{"down", "drag", "up carried=1 state=1"}));
}

TEST_F(PieceDragTest, GrabbingAClusterBringsItToTheFrontAndDragsItWhole) {
  StartGame();
  PuzzlePiece* a = Lay(1, 1, {300.0f, 600.0f});
  PuzzlePiece* b = Lay(2, 1, {360.0f, 600.0f});
  PuzzlePiece* c = Lay(1, 2, {300.0f, 660.0f});
  PuzzlePiece* other = Lay(3, 3, {100.0f, 300.0f});
  PuzzlePieceCluster* cluster = board->CreateCluster();
  for (PuzzlePiece* p : {a, b, c})
    p->JoinCluster(cluster, PuzzlePieceEventOrigin::SaveFile);
  other->GetGameObject()->SetAsLastSibling();

  Press(10, {360.0f, 600.0f});  // on b
  engine::GameObject* boardObject = board->GetGameObject();
  const int n = boardObject->ChildCount();
  // The grabbed piece first, then its mates in cluster order, all above the loose piece.
  EXPECT_EQ(boardObject->GetChild(n - 3), b->GetGameObject());
  EXPECT_EQ(boardObject->GetChild(n - 2), a->GetGameObject());
  EXPECT_EQ(boardObject->GetChild(n - 1), c->GetGameObject());

  MoveTo(10, {380.0f, 620.0f});
  MoveTo(10, {400.0f, 640.0f});
  Settle();
  Release(10);
  EXPECT_NEAR(Pos(a).x, 340.0f, 0.01f);
  EXPECT_NEAR(Pos(a).y, 640.0f, 0.01f);
  EXPECT_NEAR(Pos(b).x, 400.0f, 0.01f);
  EXPECT_NEAR(Pos(c).y, 700.0f, 0.01f);
  EXPECT_EQ(Pos(other), (engine::Vector2{100.0f, 300.0f}));
}

TEST_F(PieceDragTest, TheFollowIsSmoothedKeepsTheGrabOffsetAndNeverOvershoots) {
  StartGame();
  PuzzlePiece* p = Lay(1, 1, {200.0f, 400.0f});
  Press(10, {210.0f, 395.0f});  // 10 right of and 5 below the piece's centre
  EXPECT_EQ(Drag(p)->puzzlePieceScreenPosOffset, (engine::Vector2{10.0f, -5.0f}));

  MoveTo(10, {310.0f, 395.0f});  // 100 to the right in one step
  const float afterOne = Pos(p).x - 200.0f;
  EXPECT_GT(afterOne, 0.0f);
  EXPECT_LT(afterOne, 100.0f);
  float last = afterOne;
  for (int i = 0; i < 32; ++i) {
    Frame();
    const float moved = Pos(p).x - 200.0f;
    EXPECT_GE(moved, last);
    EXPECT_LE(moved, 100.0f);
    last = moved;
  }
  EXPECT_NEAR(Pos(p).x, 300.0f, 0.01f);
  EXPECT_NEAR(Pos(p).y, 400.0f, 0.01f);

  // Released, the piece stays where it is.
  Release(10);
  const engine::Vector2 at = Pos(p);
  runner->RunFrames(8);
  EXPECT_EQ(Pos(p), at);
}

TEST_F(PieceDragTest, TheLiftRaisesTheCarriedPieceOverAQuarterSecond) {
  StartGame();
  PuzzlePiece* p = Lay(1, 1, {200.0f, 400.0f});
  PuzzlePieceInteraction* d = Drag(p);
  d->worldUnitSize = 50.0f;  // a lift of 35 pixels
  Press(10, {200.0f, 400.0f});
  d->SetPosOffsetEnable(true);
  runner->RunFrames(8);  // half of 0.25 s
  EXPECT_FLOAT_EQ(d->puzzlePiecePosOffset.y, -17.5f);
  EXPECT_TRUE(d->isMovingOffset);
  runner->RunFrames(8);
  EXPECT_FALSE(d->isMovingOffset);
  EXPECT_EQ(d->puzzlePiecePosOffset, (engine::Vector2{0.0f, -35.0f}));
  Settle();
  EXPECT_NEAR(Pos(p).y, 435.0f, 0.01f);  // above the finger

  // Dropping the lift clears the offset at once; the follow eases the piece back under the finger.
  d->SetPosOffsetEnable(false);
  EXPECT_EQ(d->puzzlePiecePosOffset, engine::Vector2::Zero());
  Settle();
  EXPECT_NEAR(Pos(p).y, 400.0f, 0.01f);

  // Locked, the lift does nothing.
  d->SetPosOffsetLock(true);
  d->SetPosOffsetEnable(true);
  runner->RunFrames(16);
  EXPECT_EQ(d->puzzlePiecePosOffset, engine::Vector2::Zero());
  d->SetPosOffsetLock(false);

  // Released mid-lift: the lift stops and nothing is undone.
  d->SetPosOffsetEnable(true);
  runner->RunFrames(4);
  Release(10);
  const engine::Vector2 at = Pos(p);
  EXPECT_FALSE(d->isMovingOffset);
  EXPECT_EQ(d->puzzlePiecePosOffset, engine::Vector2::Zero());
  runner->RunFrames(8);
  EXPECT_EQ(Pos(p), at);
}

TEST_F(PieceDragTest, ALivePointerHandedOverFromTheTrayCarriesThePiece) {
  StartGame();
  PuzzlePiece* p = Lay(1, 1, {400.0f, 300.0f});
  p->SetPointerEventsEnabled(false);  // as a tray piece: its own trigger off
  Record(p);

  // The tray: a strip at the bottom that hands its finger to the piece once it rises above it.
  engine::GameObject* canvas = viewport->GetGameObject()->Parent();
  engine::RectTransform* tray = MakeRect("Tray", canvas, {540.0f, 200.0f});
  tray->SetPosition({270.0f, 100.0f, 0.0f});
  tray->GetGameObject()->AddComponent<HitBox>();
  auto* trigger = tray->GetGameObject()->AddComponent<engine::EventTrigger>();
  trigger->AddEntry(engine::EventTriggerType::Drag, [this, p](engine::PointerEventData& e) {
    log.push_back("tray drag");
    if (e.position.y > 250.0f && !Drag(p)->HasActivePointerEvent()) {
      p->GetTransform()->SetPosition({e.position.x, e.position.y, 0.0f});
      Drag(p)->SetPosOffest(e.position);
      Drag(p)->TakeOverPointer(e);
    }
  });

  Press(10, {100.0f, 100.0f});
  MoveTo(10, {100.0f, 150.0f});
  MoveTo(10, {100.0f, 300.0f});  // handed over here
  EXPECT_TRUE(Drag(p)->HasActivePointerEvent());
  EXPECT_TRUE(Drag(p)->isDragging);
  EXPECT_TRUE(p->PointerEventsEnabled());
  MoveTo(10, {150.0f, 420.0f});
  Settle();
  EXPECT_NEAR(Pos(p).x, 150.0f, 0.01f);
  EXPECT_NEAR(Pos(p).y, 420.0f, 0.01f);
  Release(10);
  // No down for a handed-over pointer; its further drag and release reach the piece.
  EXPECT_EQ(log, (Log{"tray drag", "tray drag", "drag", "up carried=1 state=1"}));
  EXPECT_FALSE(Drag(p)->HasActivePointerEvent());
}

TEST_F(PieceDragTest, APieceStillCarriedIsNotJoinedByAnotherPiecesDrop) {
  StartGame();
  PuzzlePiece* held = Lay(1, 1, {300.0f, 600.0f});
  PuzzlePiece* dropped = Lay(2, 1, {440.0f, 680.0f});
  Press(10, {300.0f, 600.0f});  // held by finger 10 throughout

  // Finger 11 brings the right neighbour to its true place beside the held piece and lets go.
  Press(11, {440.0f, 680.0f});
  MoveTo(11, {400.0f, 640.0f});
  MoveTo(11, {360.0f, 600.0f});
  Settle();
  Release(11);
  EXPECT_EQ(held->Cluster, nullptr);
  EXPECT_EQ(dropped->Cluster, nullptr);
  EXPECT_TRUE(Drag(held)->HasActivePointerEvent());

  // Once it is let go, its own drop test finds the neighbour and the two join.
  Release(10);
  ASSERT_NE(held->Cluster, nullptr);
  EXPECT_EQ(held->Cluster, dropped->Cluster);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
