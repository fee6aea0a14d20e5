#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_test_fixture.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

using State = PuzzlePieceState;

class DropRulesTest : public BoardFixture {};

TEST_F(DropRulesTest, LockToleranceTable) {
  struct Case {
    int column, row;
    float dx, dy;  // offset of the piece from its cell, in cells
    bool freeSnap;
    bool lockedNeighbour;
    bool locks;
  };
  const Case cases[] = {
      {0, 0, 0.3f, 0.2f, false, false, true},     // border piece inside the tolerance
      {0, 0, 0.4f, 0.0f, false, false, false},    // too far in x
      {5, 3, -0.35f, 0.35f, false, false, true},  // the tolerance itself still counts
      {5, 3, 0.0f, -0.36f, false, false, false},
      {2, 2, 0.0f, 0.0f, false, false, false},  // inner piece, nothing placed around it
      {2, 2, 0.0f, 0.0f, true, false, true},    // free snapping
      {2, 2, 0.1f, 0.1f, false, true, true},    // a locked grid neighbour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.column << "," << c.row << " " << c.dx << "," << c.dy);
    Start(6, 6);
    board->FreeSnapEnabled = c.freeSnap;
    if (c.lockedNeighbour) Lock(At(c.column - 1, c.row));
    PuzzlePiece* p = At(c.column, c.row);
    Lay(p, CellCentre(c.column, c.row) + engine::Vector3(c.dx * kCell, c.dy * kCell, 0.0f));
    int snaps = 0;
    board->OnPuzzleSnap += [&] { ++snaps; };
    EXPECT_EQ(board->CheckPuzzlePiece(*p), c.locks);
    EXPECT_EQ(p->State, c.locks ? State::Board : State::Overlay);
    EXPECT_EQ(snaps, c.locks ? 1 : 0);
    if (c.locks) {
      runner->RunSeconds(0.2);
      EXPECT_EQ(p->WorldPosition(), CellCentre(c.column, c.row));
    }
    board->Clear();
    board->OnPuzzleSnap.Clear();
  }
}

TEST_F(DropRulesTest, JoinGeometryTable) {
  // The dropped piece (2,2) is measured against its loose left neighbour (1,2), far from both
  // cells so that nothing locks.
  struct Case {
    std::string name;
    int column, row;  // the dropped piece
    float dx, dy;     // its offset from the neighbour, in cells
    PuzzlePieceDirection neighbourTurn;
    PuzzlePieceDirection droppedTurn;
    bool joins;
  };
  using D = PuzzlePieceDirection;
  const Case cases[] = {
      {"right offset", 2, 2, 1.0f, 0.0f, D::Up, D::Up, true},
      {"deviation 0.25", 2, 2, 1.0f, 0.25f, D::Up, D::Up, true},
      {"deviation 0.35", 2, 2, 1.0f, 0.35f, D::Up, D::Up, false},
      {"0.8 cells", 2, 2, 0.8f, 0.0f, D::Up, D::Up, true},
      {"0.75 cells", 2, 2, 0.75f, 0.0f, D::Up, D::Up, false},
      {"1.35 cells", 2, 2, 1.35f, 0.0f, D::Up, D::Up, true},
      {"1.4 cells", 2, 2, 1.4f, 0.0f, D::Up, D::Up, false},
      {"wrong side", 0, 2, 1.0f, 0.0f, D::Up, D::Up, false},  // its left neighbour, on the right
      {"lower neighbour placed above", 1, 1, 0.0f, 1.0f, D::Up, D::Up, false},
      {"lower neighbour placed below", 1, 1, 0.0f, -1.0f, D::Up, D::Up, true},
      {"turned candidate", 2, 2, 1.0f, 0.0f, D::Right, D::Up, false},
      {"turned dropped piece", 2, 2, 1.0f, 0.0f, D::Up, D::Down, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(6, 6);
    board->PiecesRotationEnabled = true;
    PuzzlePiece* neighbour = At(1, 2);
    PuzzlePiece* dropped = At(c.column, c.row);
    neighbour->RotateTo(c.neighbourTurn, false, PuzzlePieceEventOrigin::SaveFile);
    dropped->RotateTo(c.droppedTurn, false, PuzzlePieceEventOrigin::SaveFile);
    Lay(neighbour, Away());
    Lay(dropped, Away(c.dx * kCell, c.dy * kCell));
    EXPECT_EQ(board->CheckPuzzlePiece(*dropped), c.joins);
    EXPECT_EQ(dropped->Cluster != nullptr, c.joins);
    EXPECT_EQ(board->Clusters.size(), c.joins ? 1u : 0u);
    board->Clear();
  }
}

TEST_F(DropRulesTest, JoinSlidesIntoAlignmentAndRaisesItsEvents) {
  Start(6, 6);
  PuzzlePiece* left = At(1, 2);
  PuzzlePiece* dropped = At(2, 2);
  Lay(left, Away());
  Lay(dropped, Away(kCell * 1.1f, kCell * 0.2f));
  std::vector<std::string> log;
  for (PuzzlePiece* p : {left, dropped}) {
    p->OnSnappedToPuzzleCluster += [&log](PuzzlePiece* q, PuzzlePieceEventOrigin o) {
      log.push_back("cluster " + q->GetGameObject()->Name() +
                    (o == PuzzlePieceEventOrigin::Player ? " player" : " save"));
    };
    p->OnSnappedToPuzzleClusterAnimFinish += [&log](PuzzlePiece* q, PuzzlePieceEventOrigin) {
      log.push_back("slid " + q->GetGameObject()->Name());
    };
  }
  board->OnPuzzleSnap += [&log] { log.push_back("snap"); };

  ASSERT_TRUE(board->CheckPuzzlePiece(*dropped));
  EXPECT_EQ(log, (std::vector<std::string>{"cluster PuzzlePiece: 2:2 player",
                                           "cluster PuzzlePiece: 1:2 player", "snap"}));
  EXPECT_FALSE(left->PointerEventsEnabled());
  EXPECT_FALSE(dropped->PointerEventsEnabled());
  // The group is drawn on top, in group order.
  const int last = board->GetGameObject()->ChildCount() - 1;
  EXPECT_EQ(dropped->GetGameObject()->GetSiblingIndex(), last - 1);
  EXPECT_EQ(left->GetGameObject()->GetSiblingIndex(), last);

  runner->RunSeconds(0.15);
  EXPECT_EQ(log.back(), "slid PuzzlePiece: 2:2");
  EXPECT_EQ(dropped->WorldPosition(), Away(kCell, 0.0f));
  EXPECT_TRUE(left->PointerEventsEnabled());
  EXPECT_TRUE(dropped->PointerEventsEnabled());
  ASSERT_EQ(board->Clusters.size(), 1u);
  EXPECT_EQ(board->Clusters[0]->PuzzlePieces, (std::vector<PuzzlePiece*>{dropped, left}));
}

TEST_F(DropRulesTest, GroupOfThreeDroppedOnAPairMergesIntoOneClusterOfFive) {
  Start(6, 6);
  // Pair (1,3)-(2,3) lies loose; the group (3,3)-(4,3)-(5,3) arrives on its right.
  PuzzlePiece* a = At(1, 3);
  PuzzlePiece* b = At(2, 3);
  Lay(a, Away());
  Lay(b, Away(kCell, 0));
  ASSERT_TRUE(board->CheckPuzzlePiece(*b));
  PuzzlePiece* g[3] = {At(3, 3), At(4, 3), At(5, 3)};
  Lay(g[0], Away(0, 3 * kCell));
  Lay(g[1], Away(kCell, 3 * kCell));
  Lay(g[2], Away(2 * kCell, 3 * kCell));
  // (4,3) joins (3,3) and, found by the same search, (5,3).
  ASSERT_TRUE(board->CheckPuzzlePiece(*g[1]));
  runner->RunSeconds(0.2);
  ASSERT_EQ(board->Clusters.size(), 2u);
  PuzzlePieceCluster* dropped = g[0]->Cluster;

  // Drop the group with (3,3) 1.05 cells right of (2,3).
  g[0]->Move(Away(2.05f * kCell, 0) - g[0]->WorldPosition(), false);
  std::vector<PuzzlePieceCluster*> removed;
  board->OnClusterRemoved += [&](PuzzlePieceCluster* c) { removed.push_back(c); };
  std::vector<PuzzlePiece*> joined;
  for (PuzzlePiece* p : g) {
    p->OnSnappedToPuzzleCluster +=
        [&](PuzzlePiece* q, PuzzlePieceEventOrigin) { joined.push_back(q); };
  }
  ASSERT_TRUE(board->CheckPuzzlePiece(*g[0]));
  EXPECT_EQ(removed, std::vector<PuzzlePieceCluster*>{dropped});
  ASSERT_EQ(board->Clusters.size(), 1u);
  EXPECT_EQ(board->Clusters[0]->PuzzlePieces.size(), 5u);
  EXPECT_EQ(joined, (std::vector<PuzzlePiece*>{g[1], g[0], g[2]}));  // the group's order
  runner->RunSeconds(0.15);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(g[i]->WorldPosition(), Away((2.0f + i) * kCell, 0));
}

TEST_F(DropRulesTest, LockingChainsToALooseNeighbourAtTheRightOffset) {
  Start(6, 6);
  PuzzlePiece* piece = At(0, 2);  // a border piece
  PuzzlePiece* right = At(1, 2);
  PuzzlePiece* mate = At(1, 3);
  // The right neighbour lies in a cluster with its upper neighbour, at the right offset.
  const engine::Vector3 off(0.2f * kCell, 0.1f * kCell, 0);
  Lay(right, CellCentre(1, 2) + off);
  Lay(mate, CellCentre(1, 3) + off);
  ASSERT_TRUE(board->CheckPuzzlePiece(*mate));
  runner->RunSeconds(0.2);
  PuzzlePieceCluster* cluster = right->Cluster;
  ASSERT_NE(cluster, nullptr);
  Lay(piece, CellCentre(0, 2));

  std::vector<std::string> log;
  for (PuzzlePiece* p : {piece, right, mate}) {
    p->OnSnappedToPuzzleBoard += [&log](PuzzlePiece* q, PuzzlePieceEventOrigin) {
      log.push_back("board " + q->GetGameObject()->Name());
    };
  }
  board->OnClusterRemoved +=
      [&](PuzzlePieceCluster* c) { log.push_back(c == cluster ? "removed" : "removed other"); };
  board->OnPuzzleAllConerFill += [&](bool all) { log.push_back(all ? "all" : "not all"); };
  board->OnPuzzleSnap += [&] { log.push_back("snap"); };
  ASSERT_TRUE(board->CheckPuzzlePiece(*piece));
  // The neighbour's cluster locks in its own order: (1,3) was the dropped one.
  EXPECT_EQ(log,
            (std::vector<std::string>{"board PuzzlePiece: 0:2", "board PuzzlePiece: 1:3",
                                      "board PuzzlePiece: 1:2", "removed", "not all", "snap"}));
  EXPECT_TRUE(board->Clusters.empty());
  runner->RunSeconds(0.2);
  EXPECT_EQ(mate->WorldPosition(), CellCentre(1, 3));
  // Locked pieces lie beneath the finished picture.
  const int finalIndex = board->FinalImageIndex();
  for (PuzzlePiece* p : {piece, right, mate}) {
    EXPECT_LT(p->GetGameObject()->GetSiblingIndex(), finalIndex);
  }
}

TEST_F(DropRulesTest, AGroupOnItsTrueCellsLocksOnceAPieceBesideItLocks) {
  Start(6, 6);
  // An inner pair laid exactly on its cells: with no locked neighbour and free snap off it may
  // not lock, and stays a loose cluster.
  PuzzlePiece* a = At(2, 2);
  PuzzlePiece* b = At(3, 2);
  Lay(a, CellCentre(2, 2));
  Lay(b, CellCentre(3, 2));
  ASSERT_TRUE(board->CheckPuzzlePiece(*b));
  runner->RunSeconds(0.2);
  ASSERT_NE(a->Cluster, nullptr);
  EXPECT_EQ(a->State, PuzzlePieceState::Overlay);

  // A loose single between it and the border, on its cell too.
  PuzzlePiece* single = At(1, 2);
  Lay(single, CellCentre(1, 2));
  // A border pair dropped on its cells by its lower piece: the lock passes from the pair's other
  // piece to the single beside it, and from the single to the inner pair.
  PuzzlePiece* low = At(0, 1);
  PuzzlePiece* high = At(0, 2);
  Lay(low, Away());
  Lay(high, Away(0.0f, kCell));
  ASSERT_TRUE(board->CheckPuzzlePiece(*high));
  runner->RunSeconds(0.2);
  ASSERT_NE(low->Cluster, nullptr);
  low->MoveTo(CellCentre(0, 1), false);
  ASSERT_TRUE(board->CheckPuzzlePiece(*low));
  for (PuzzlePiece* p : {low, high, single, a, b}) {
    EXPECT_EQ(p->State, PuzzlePieceState::Board) << p->GetGameObject()->Name();
  }
  EXPECT_TRUE(board->Clusters.empty());
  runner->RunSeconds(0.2);
  EXPECT_EQ(b->WorldPosition(), CellCentre(3, 2));
}

TEST_F(DropRulesTest, ALockedNeighbourIsNeverJoined) {
  Start(6, 6);
  Lock(At(1, 2));
  PuzzlePiece* p = At(2, 2);
  Lay(p, CellCentre(1, 2) + engine::Vector3(1.25f * kCell, 0.36f * kCell, 0));
  EXPECT_FALSE(board->CheckPuzzlePiece(*p));
  EXPECT_EQ(At(1, 2)->Cluster, nullptr);
  EXPECT_EQ(p->State, State::Overlay);
  EXPECT_TRUE(board->Clusters.empty());
}

TEST_F(DropRulesTest, APieceCarriedByAFingerIsNeitherJoinedNorLocked) {
  Start(6, 6);
  // Join: the carried neighbour, and the cluster mate of a carried piece, are left alone.
  PuzzlePiece* carried = At(1, 2);
  Lay(carried, Away());
  Carry(carried);
  PuzzlePiece* dropped = At(2, 2);
  Lay(dropped, Away(kCell, 0));
  EXPECT_FALSE(board->CheckPuzzlePiece(*dropped));
  EXPECT_EQ(carried->Cluster, nullptr);

  PuzzlePiece* a = At(3, 4);
  PuzzlePiece* b = At(4, 4);
  Lay(a, Away(0, 2 * kCell));
  Lay(b, Away(kCell, 2 * kCell));
  ASSERT_TRUE(board->CheckPuzzlePiece(*b));
  runner->RunSeconds(0.2);
  Carry(b);
  PuzzlePiece* below = At(3, 3);
  Lay(below, Away(0, kCell));
  EXPECT_FALSE(board->CheckPuzzlePiece(*below));
  EXPECT_EQ(below->Cluster, nullptr);

  // Lock chain: a carried loose neighbour at the right offset does not lock with the drop.
  PuzzlePiece* border = At(0, 0);
  PuzzlePiece* next = At(1, 0);
  Lay(next, CellCentre(1, 0) + engine::Vector3(0.2f * kCell, 0, 0));
  Carry(next);
  Lay(border, CellCentre(0, 0) + engine::Vector3(0.2f * kCell, 0, 0));
  EXPECT_TRUE(board->CheckPuzzlePiece(*border));
  EXPECT_EQ(border->State, State::Board);
  EXPECT_EQ(next->State, State::Overlay);
}

TEST_F(DropRulesTest, BorderQueriesOnASixBySixBoard) {
  Start(6, 6);
  std::vector<PuzzlePiece*> border;
  for (PuzzlePiece* p : board->PuzzlePieces) {
    if (p->IsCorner()) border.push_back(p);
  }
  ASSERT_EQ(border.size(), 20u);
  // The bottom row first: the sixth locked piece completes a side.
  std::sort(border.begin(), border.end(), [](PuzzlePiece* a, PuzzlePiece* b) {
    return a->indexY != b->indexY ? a->indexY < b->indexY : a->indexX < b->indexX;
  });
  for (size_t i = 0; i < border.size(); ++i) {
    EXPECT_EQ(board->IsAnySideAllCornerPiecesOnBoard(), i >= 6) << i;
    EXPECT_FALSE(board->IsAllCornerPiecesOnBoard()) << i;
    Lock(border[i]);
  }
  EXPECT_TRUE(board->IsAllCornerPiecesOnBoard());
}

TEST_F(DropRulesTest, ClusterExtremesKeepTheFirstMemberOnATie) {
  Start(6, 6);
  PuzzlePieceCluster* c = board->CreateCluster();
  PuzzlePiece* r2 = At(1, 2);
  PuzzlePiece* r3a = At(1, 3);
  PuzzlePiece* r3b = At(2, 3);
  for (PuzzlePiece* p : {r2, r3a, r3b})
    p->JoinCluster(c, PuzzlePieceEventOrigin::Player);
  EXPECT_EQ(c->Top, r3a);
  EXPECT_EQ(c->Bottom, r2);
  EXPECT_EQ(c->Left, r2);
  EXPECT_EQ(c->Right, r3b);
}

TEST_F(DropRulesTest, BoundsRecoveryMovesThePieceWithItsClusterInside) {
  Start(6, 6);
  PuzzlePiece* a = At(1, 1);
  PuzzlePiece* b = At(2, 1);
  Lay(a, {2800.0f, 0.0f, 0.0f});
  Lay(b, {2950.0f, 0.0f, 0.0f});
  ASSERT_TRUE(board->CheckPuzzlePiece(*b));
  runner->RunSeconds(0.2);
  // The container spans -3000..3000: (2,1)'s right edge sticks out by 25.
  b->CheckAndMoveToBounds();
  runner->RunSeconds(0.25);
  EXPECT_EQ(b->WorldPosition().x, 2925.0f);
  EXPECT_EQ(a->WorldPosition().x, 2775.0f);
}

TEST_F(DropRulesTest, ScaleTweenRestartShortensToWhatIsLeft) {
  Start(6, 6);
  PuzzlePiece* p = At(0, 0);
  int done = 0;
  p->DoScaleTween({2, 2, 2}, [&] { ++done; });
  runner->RunSeconds(0.125);
  EXPECT_TRUE(p->IsScaleTweening());
  p->DoScaleTween({1, 1, 1}, [&] { done += 10; });  // lasts 0.25 - 0.125
  runner->RunSeconds(0.125);
  EXPECT_FALSE(p->IsScaleTweening());
  EXPECT_EQ(done, 10);
  EXPECT_EQ(p->GetTransform()->LocalScale(), engine::Vector3::One());
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
