/*
 * Starts a board from hand-written save entries and checks what the restore leaves behind: which
 * pieces are loose, locked or clustered, where they lie, what is logged and which events fire.
 * Entry builds one saved piece, Save wraps a list of them, and the fixture's Start gives the
 * result to the board. Event handlers, the log capture and the container size have to be in place
 * before Start, because the restore happens inside it and the expectations are read straight
 * afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board_test_fixture.h"
#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

using State = PuzzlePieceState;

Data::PuzzlePieceSaveData Entry(int column, int row, State state, int cluster,
                                engine::Vector2 position = {}) {
  Data::PuzzlePieceSaveData e;
  e.boardLocation = {column, row};
  e.state = state;
  e.clusterId = cluster;
  e.position = position;
  return e;
}

class RestoreLayoutTest : public BoardFixture {
 protected:
  // The id is fixed because the error text expected in the first test ends in it ("clear it pic").
  std::shared_ptr<Data::SavedGameData> Save(std::vector<Data::PuzzlePieceSaveData> data) {
    auto save = std::make_shared<Data::SavedGameData>();
    save->puzzleId = "pic";
    save->data = std::move(data);
    return save;
  }
};

TEST_F(RestoreLayoutTest, ClustersLockedPieceAndAMissingCell) {
  engine::LogCapture logs;
  std::vector<std::string> events;
  // Subscribed before Start, since the restore events fire while Start runs: the list is compared
  // before any time passes. The piece handlers are attached from the creation event, so that they
  // are there before the piece is restored.
  board->OnPuzzlePieceCreated += [&](PuzzlePiece* p) {
    p->OnSnappedToPuzzleCluster += [&events](PuzzlePiece* q, PuzzlePieceEventOrigin o) {
      events.push_back("cluster " + q->GetGameObject()->Name() +
                       (o == PuzzlePieceEventOrigin::SaveFile ? " save" : " player"));
    };
    p->OnSnappedToPuzzleBoard += [&events](PuzzlePiece* q, PuzzlePieceEventOrigin) {
      events.push_back("board " + q->GetGameObject()->Name());
    };
    p->OnSnappedToPuzzleBoardAnimFinish +=
        [&events](PuzzlePiece*, PuzzlePieceEventOrigin) { events.push_back("board anim"); };
  };
  Start(6, 6,
        Save({
            Entry(4, 4, State::Overlay, 1, {600, 300}),
            Entry(1, 1, State::Overlay, 0, {300, 600}),
            Entry(9, 9, State::Overlay, -1, {0, 0}),  // no such cell
            Entry(7, 0, State::Overlay, -1, {0, 0}),  // nor this: one line counts both
            Entry(0, 0, State::Board, -1),
            Entry(5, 4, State::Overlay, 1, {750, 300}),
            Entry(2, 1, State::Overlay, 0, {450, 600}),
            Entry(3, 3, State::Overlay, -1, {-500, -500}),
        }));
  // The save lists cluster 1 before cluster 0, yet the saved index, not the order of the entries,
  // decides the place in Clusters.
  ASSERT_EQ(board->Clusters.size(), 2u);
  EXPECT_EQ(board->Clusters[0]->PuzzlePieces, (std::vector<PuzzlePiece*>{At(1, 1), At(2, 1)}));
  EXPECT_EQ(board->Clusters[1]->PuzzlePieces, (std::vector<PuzzlePiece*>{At(4, 4), At(5, 4)}));
  EXPECT_EQ(At(1, 1)->GetTransform()->LocalPosition(), engine::Vector3(300, 600, 0));
  EXPECT_EQ(At(5, 4)->GetTransform()->LocalPosition(), engine::Vector3(750, 300, 0));
  EXPECT_EQ(At(0, 0)->State, State::Board);
  // The locked entry was given no position, so the piece has to get its place from its cell.
  EXPECT_EQ(At(0, 0)->WorldPosition(), CellCentre(0, 0));
  EXPECT_EQ(At(3, 3)->Cluster, nullptr);
  EXPECT_EQ(At(2, 2)->State, State::None);

  // In cluster order: -1 first, then 0, then 1; no animation events.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "board PuzzlePiece: 0:0", "cluster PuzzlePiece: 1:1 save",
                        "cluster PuzzlePiece: 2:1 save", "cluster PuzzlePiece: 4:4 save",
                        "cluster PuzzlePiece: 5:4 save"}));
  // Letting time run gives a delayed animation event the chance to show up; a count still at 5
  // proves that none was merely late.
  runner->RunSeconds(0.3);
  EXPECT_EQ(events.size(), 5u);
  EXPECT_EQ(
      logs.Texts(engine::LogLevel::Error),
      std::vector<std::string>{"Fake save file located, please clear it pic (repeated 2 times)"});

  // Drawing order: the locked piece below the finished picture, loose pieces above everything.
  const int locked = At(0, 0)->GetGameObject()->GetSiblingIndex();
  const int final = board->FinalImageIndex();
  EXPECT_LT(locked, final);
  // Five pieces are loose, so together they must fill the last five sibling indices, in any order:
  // with 40 children these would be 35 to 39.
  const int children = board->GetGameObject()->ChildCount();
  for (PuzzlePiece* p : {At(1, 1), At(2, 1), At(4, 4), At(5, 4), At(3, 3)}) {
    EXPECT_GE(p->GetGameObject()->GetSiblingIndex(), children - 5);
  }
}

TEST_F(RestoreLayoutTest, TrustsNothingInTheSave) {
  engine::LogCapture logs;
  // The play area: 1200 x 1200 around the origin.
  containerRt->SetSizeDelta({1200.0f, 1200.0f});
  Start(6, 6,
        Save({
            Entry(1, 1, State::Overlay, -1, {100, 100}),
            Entry(1, 1, State::Board, -1),                   // a second entry for the same cell
            Entry(2, 2, static_cast<State>(7), -1, {0, 0}),  // unknown state
            Entry(3, 3, State::Overlay, -1, {5000, -5000}),  // far outside
            Entry(4, 4, State::Overlay, 0, {900, 0}),        // a cluster sticking out
            Entry(5, 4, State::Overlay, 0, {1050, 0}), Entry(0, 5, State::Overlay, -1, {NAN, 0}),
            Entry(1, 5, State::Overlay, 99, {0, 0}),   // cluster index too big: loose
            Entry(2, 5, State::Overlay, 3, {150, 0}),  // index 3 filled, 0..2 not all
        }));
  // The first entry for a cell wins: the later Board entry changes neither the state nor the
  // position.
  EXPECT_EQ(At(1, 1)->State, State::Overlay);
  EXPECT_EQ(At(1, 1)->GetTransform()->LocalPosition(), engine::Vector3(100, 100, 0));
  EXPECT_EQ(At(2, 2)->State, State::None);
  // The area reaches 600 from the origin and neighbouring pieces lie 150 apart, so half a piece is
  // 75 and its centre stops at 600 - 75 = 525 on either axis.
  EXPECT_EQ(At(3, 3)->WorldPosition(), engine::Vector3(525, -525, 0));
  // A cluster is moved back as one: (5, 4) goes from 1050 to 525, a shift of -525, and (4, 4)
  // takes the same shift from 900 to 375, which keeps the 150 between them.
  EXPECT_EQ(At(5, 4)->WorldPosition().x, 525.0f);
  EXPECT_EQ(At(4, 4)->WorldPosition().x, 375.0f);
  // NaN fails every comparison, so a plain range check can let it through; the piece is expected
  // at the origin.
  EXPECT_EQ(At(0, 5)->WorldPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(At(1, 5)->Cluster, nullptr);
  // Indices that no piece filled leave no empty cluster behind.
  ASSERT_EQ(board->Clusters.size(), 2u);
  // Saved index 3 ends up at place 1, because only the indices 0 and 3 received pieces.
  EXPECT_EQ(board->Clusters[1]->PuzzlePieces, std::vector<PuzzlePiece*>{At(2, 5)});
  // Comparing with a list of one also states that the duplicate, the far positions, the NaN and
  // the index 99 raise no warning.
  EXPECT_EQ(logs.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"Saved piece 2:2 has an unknown state 7, ignored"});
}

TEST_F(RestoreLayoutTest, AllBorderPiecesFromTheSaveCountAsFinished) {
  std::vector<Data::PuzzlePieceSaveData> data;
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      // The outer ring of a 6 x 6 board has 36 - 16 = 20 cells. The 16 inner cells are left out of
      // the save, so the flag must become true from the ring alone.
      if (r == 0 || r == 5 || c == 0 || c == 5) data.push_back(Entry(c, r, State::Board, -1));
    }
  }
  Start(6, 6, Save(data));
  EXPECT_TRUE(board->IsAllCornerFinished);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
