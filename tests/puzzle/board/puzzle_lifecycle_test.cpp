/*
 * Runs whole games on one board: building, clearing, restarting, keeping time and taking a save
 * snapshot. Initialize clears the previous game, announces the new size and returns with the build
 * still pending; a frame that finds the job done creates or reuses the pieces and raises the
 * initialized event. Tests therefore step the runner between starting a game and looking at it.
 * Several of them turn events into a log of strings, whose order is the thing under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board_test_fixture.h"
#include "engine/core/log.h"
#include "puzzle/board/board_save_snapshot.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

// Record has to run before the first Initialize, or the events of the first pieces are missed. The
// handlers write to this fixture's log and list, which tests clear or read between games.
class PuzzleLifecycleTest : public BoardFixture {
 protected:
  // Records the board's events and every piece's rotate and reset events.
  void Record() {
    board->OnPuzzleSizeUpdated += [this] { log.push_back("size"); };
    board->OnPuzzlePieceCreated += [this](PuzzlePiece* p) {
      created.push_back(p);
      // Subscribed on creation only. A pooled piece keeps these handlers in later games and is not
      // announced again, so each of its events is logged once, however many games it has played.
      p->OnRotated += [this](PuzzlePiece*, PuzzlePieceEventOrigin) { log.push_back("rotated"); };
      p->OnPuzzlePieceReset += [this](PuzzlePiece*) { log.push_back("reset"); };
    };
    board->OnPuzzleInitialized +=
        [this](bool again) { log.push_back(again ? "initialized again" : "initialized first"); };
    board->OnClusterRemoved += [this](PuzzlePieceCluster*) { log.push_back("cluster removed"); };
    board->OnPuzzleClearedValues += [this] { log.push_back("cleared"); };
  }
  std::vector<std::string> Compact() const {  // runs of one entry as "entry xN"
    std::vector<std::string> out;
    // Each pass takes one whole run: j stops at the first different entry and i continues from
    // there. The entries a, a, b become "a x2" and "b".
    for (size_t i = 0; i < log.size();) {
      size_t j = i;
      while (j < log.size() && log[j] == log[i])
        ++j;
      out.push_back(j - i > 1 ? log[i] + " x" + std::to_string(j - i) : log[i]);
      i = j;
    }
    return out;
  }
  std::vector<std::string> log;
  std::vector<PuzzlePiece*> created;
};

TEST_F(PuzzleLifecycleTest, ThreeGamesInARowPoolTheirPieces) {
  Record();
  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  EXPECT_EQ(Compact(), (std::vector<std::string>{"size"}));
  EXPECT_TRUE(board->IsBuilding());
  runner->RunFrames(1);
  EXPECT_EQ(Compact(), (std::vector<std::string>{"size", "initialized first"}));
  EXPECT_EQ(created.size(), 36u);

  // A clustered pair, so the clear removes a cluster.
  Lay(At(1, 1), Away());
  Lay(At(2, 1), Away(kCell, 0));
  ASSERT_TRUE(board->CheckPuzzlePiece(*At(2, 1)));
  // Lets the slide of the snapped pair end before the next game starts.
  runner->RunSeconds(0.2);

  log.clear();
  board->Initialize(Cut(8, 8), {}, nullptr, kCell);
  runner->RunFrames(1);
  // 36 x (rotated, reset) from the clear, then the new game.
  std::vector<std::string> expected;
  // Each piece finishes its rotation and reset before the next piece begins, so the entries
  // alternate and Compact could not shorten them. Clusters go only after all pieces are reset.
  for (int i = 0; i < 36; ++i) {
    expected.push_back("rotated");
    expected.push_back("reset");
  }
  expected.insert(expected.end(), {"cluster removed", "cleared", "size", "initialized again"});
  EXPECT_EQ(log, expected);
  // The 36 pooled pieces are used first and 28 new ones make up the 64; the new ones take the list
  // positions from 36 on.
  ASSERT_EQ(created.size(), 64u);
  for (int j = 36; j < 64; ++j)
    EXPECT_EQ(created[j], board->PuzzlePieces[j]);  // no shuffle
  EXPECT_EQ(board->allPuzzlePieces.size(), 64u);

  log.clear();
  board->ShuffleOnInitialized = true;
  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  runner->RunFrames(1);
  EXPECT_EQ(created.size(), 64u);  // nothing new
  EXPECT_EQ(board->allPuzzlePieces.size(), 64u);
  EXPECT_EQ(log.back(), "initialized again");
  // Shuffled: the list is out of polygon order, each piece keeps its own cell.
  bool inOrder = true;
  for (int j = 0; j < 36; ++j) {
    const PuzzlePiece* p = board->PuzzlePieces[j];
    EXPECT_EQ(p->Polygon.location, (engine::Vector2Int{p->indexX, p->indexY}));
    EXPECT_EQ(p->GetGameObject()->Name(),
              engine::Format("PuzzlePiece: {0}:{1}", p->indexX, p->indexY));
    // In polygon order the piece at (x, y) stands at y * 6 + x, so (2, 1) would be at 8.
    inOrder = inOrder && p->indexY * 6 + p->indexX == j;
  }
  EXPECT_FALSE(inOrder);
  // The pool's last 28 pieces sit out this game, inactive.
  for (int j = 36; j < 64; ++j) {
    EXPECT_FALSE(board->allPuzzlePieces[j]->GetGameObject()->ActiveSelf());
  }
}

TEST_F(PuzzleLifecycleTest, ClearResetsEveryPieceOfTheGame) {
  Start(6, 6);
  board->PiecesRotationEnabled = true;
  PuzzlePiece* p = At(3, 3);
  // The rotation, the move, the scale and the lock below give the clear something to undo for each
  // property checked afterwards.
  p->RotateTo(PuzzlePieceDirection::Left, false, PuzzlePieceEventOrigin::Player);
  Lay(p, Away());
  p->GetTransform()->SetLocalScale({2, 2, 2});
  Lock(At(0, 0));
  board->Clear();
  EXPECT_FALSE(board->isActive);
  EXPECT_TRUE(board->Clusters.empty());
  for (PuzzlePiece* q : board->PuzzlePieces) {
    EXPECT_FALSE(q->GetGameObject()->ActiveSelf());
    EXPECT_EQ(q->Direction, PuzzlePieceDirection::Up);
    EXPECT_EQ(q->State, PuzzlePieceState::None);
    EXPECT_EQ(q->GetGameObject()->Parent(), board->GetGameObject());
    EXPECT_EQ(q->GetTransform()->LocalScale(), engine::Vector3::One());
  }
}

// Clears the board when switched off, as a game screen does when it closes.
class ClearOnDisable : public engine::Component {
 public:
  // Not owned, and must be set before the object is switched off, because OnDeactivated uses it
  // without a check.
  Puzzle* board = nullptr;
  void OnDeactivated() override { board->Clear(); }
};

TEST_F(PuzzleLifecycleTest, ClearWhileTheBoardIsTornDownMovesNoPiece) {
  Start(3, 3);
  engine::GameObject* tray = engine::GameObject::CreateWith<engine::RectTransform>("Tray");
  PuzzlePiece* loose = At(1, 1);
  // A piece outside the board's hierarchy is not destroyed with it. A normal clear would bring it
  // back under the board, but here the parent is itself going away, so the piece must stay in the
  // tray and only be deactivated.
  loose->GetGameObject()->SetParent(tray, false);
  board->GetGameObject()->AddComponent<ClearOnDisable>()->board = board;
  engine::LogCapture log;
  // Destroying the board deactivates it, which makes ClearOnDisable call Clear in the middle of
  // the teardown.
  engine::Destroy(board->GetGameObject());
  runner->RunFrames(1);
  EXPECT_TRUE(log.Texts().empty()) << ::testing::PrintToString(log.Texts());
  ASSERT_EQ(tray->ChildCount(), 1);
  EXPECT_FALSE(tray->GetChild(0)->ActiveSelf());
}

TEST_F(PuzzleLifecycleTest, ClearOrRestartDuringABuildStopsIt) {
  Record();
  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  board->Clear();  // before the job was collected
  EXPECT_FALSE(board->IsBuilding());
  // Gives a build that survived the clear several frames in which to show itself.
  runner->RunFrames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "initialized first"), 0);

  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  board->Initialize(Cut(8, 8), {}, nullptr, kCell);  // replaces the running build
  runner->RunFrames(3);
  // The log still covers the cleared build and the replaced one, so a count of one means that
  // neither completed. It also shows that "first" refers to finished builds, not to calls of
  // Initialize.
  EXPECT_EQ(std::count(log.begin(), log.end(), "initialized first"), 1);
  EXPECT_EQ(board->PuzzlePieces.size(), 64u);
  EXPECT_EQ(board->PuzzleData->rows, 8);
}

// A board started during a frame whose job is done by that frame's late phase is built before
// the frame is drawn; started outside a frame, it is built in the next one. Either way the start
// returns first.
TEST_F(PuzzleLifecycleTest, ABuildFinishesBeforeTheFrameInWhichItsJobIsDoneIsDrawn) {
  Record();
  std::vector<std::string> phases;
  bool start = true;
  const engine::FrameHookId frameHook = engine::FrameLoop::AddHook(engine::FramePhase::Frame, [&] {
    if (!start) return;
    // Lowered before the start, so the hook begins one game only, even though it runs each frame.
    start = false;
    board->Initialize(Cut(6, 6), {}, nullptr, kCell);
    // Still "size" here, which proves that Initialize returned before the build was completed.
    phases.push_back(log.back());
  });
  const engine::FrameHookId renderHook = engine::FrameLoop::AddHook(
      engine::FramePhase::Render, [&] { phases.push_back("render: " + log.back()); });
  runner->RunFrames(1);
  EXPECT_EQ(phases, (std::vector<std::string>{"size", "render: initialized first"}));
  EXPECT_EQ(created.size(), 36u);
  // Both hooks capture local variables by reference and must be gone before the test returns.
  engine::FrameLoop::RemoveHook(frameHook);
  engine::FrameLoop::RemoveHook(renderHook);

  log.clear();
  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  EXPECT_EQ(log.back(), "size");
  runner->RunFrames(1);
  EXPECT_EQ(log.back(), "initialized again");
}

TEST_F(PuzzleLifecycleTest, ClearKillsSlidesAndScaleTweensWithoutCompletingThem) {
  Start(6, 6);
  PuzzlePiece* a = At(1, 1);
  PuzzlePiece* b = At(2, 1);
  PuzzlePiece* c = At(4, 4);
  Lay(a, Away());
  // A fifth of a cell beyond the exact neighbouring place, so the snap has a distance to slide.
  Lay(b, Away(1.2f * kCell, 0));
  int finished = 0;
  b->OnSnappedToPuzzleClusterAnimFinish +=
      [&](PuzzlePiece*, PuzzlePieceEventOrigin) { ++finished; };
  bool scaled = false;
  c->DoScaleTween({2, 2, 2}, [&] { scaled = true; });
  ASSERT_TRUE(board->CheckPuzzlePiece(*b));
  // Two frames leave the slide and the scale tween under way; had they ended, their callbacks
  // would have run and the checks below would fail.
  runner->RunFrames(2);
  board->Initialize(Cut(6, 6), {}, nullptr, kCell);
  // Long enough for a tween that escaped the clear to move on and reveal itself through its
  // callback or the scale.
  runner->RunSeconds(0.5);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(scaled);
  EXPECT_EQ(c->GetTransform()->LocalScale(), engine::Vector3::One());
  EXPECT_EQ(engine::tween::Tweens::Main().ActiveCount(), 0u);
}

TEST_F(PuzzleLifecycleTest, BuildWaitsForWorkerThreads) {
  // With worker threads the job ends at no fixed frame, so the loop below polls: it sleeps a
  // millisecond, runs a frame and gives up after 10000 rounds instead of hanging.
  engine::JobSystem::ConfigureMain(2, false);
  Record();
  board->Initialize(Cut(20, 20), {}, nullptr, kCell);
  for (int i = 0; i < 10000 && !board->isActive; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runner->RunFrames(1);
  }
  EXPECT_TRUE(board->isActive);
  EXPECT_EQ(board->PuzzlePieces.size(), 400u);
  EXPECT_EQ(Tools::Settings::PuzzleSettings::PuzzlePiecePixelResolution, 336);
  // The setting is shared by the whole process, and other tests rely on a build being done within
  // a frame. The checks above are EXPECTs, which do not leave the function, so a failed one still
  // reaches this line.
  engine::JobSystem::ConfigureMain(1, true);
}

TEST_F(PuzzleLifecycleTest, PlayTimeAddsTheSaveAndNeverGoesNegative) {
  auto save = std::make_shared<Data::SavedGameData>();
  save->puzzleId = "pic";
  save->saveTime = 90'000;
  save->autoSnapCount = 2;
  Start(6, 6, save);
  EXPECT_EQ(board->GetTotalGameTime(), 90'000);
  clockMs += 1'500;
  EXPECT_EQ(board->GetCurGameTime(), 1'500);
  EXPECT_EQ(board->GetTotalGameTime(), 91'500);
  clockMs -= 3'600'000;  // the wall clock is set back an hour
  // The elapsed time would be 1,500 - 3,600,000 ms, below zero, and is held at 0, so the total
  // falls back to the saved 90,000 and no further.
  EXPECT_EQ(board->GetCurGameTime(), 0);
  EXPECT_EQ(board->GetTotalGameTime(), 90'000);

  struct Case {
    int used;
    bool hasFreeSnap;
  };
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    board->curUsedAutoSnapCount = c.used;
    EXPECT_EQ(board->HasFreeSnap(), c.hasFreeSnap) << c.used;
    // Three snaps are free. The remainder is not held at zero: with four used it is -1, while
    // HasFreeSnap simply stays false.
    EXPECT_EQ(board->GetRestFreeSnapCount(), 3 - c.used);
  }
}

TEST_F(PuzzleLifecycleTest, SaveSnapshotTakesPiecesInListOrderWithClusterIndices) {
  Start(3, 3);
  Lay(At(0, 1), Away());
  Lay(At(1, 1), Away(kCell, 0));
  ASSERT_TRUE(board->CheckPuzzlePiece(*At(1, 1)));
  runner->RunSeconds(0.2);
  Lay(At(2, 2), Away(0, 1000));
  Lock(At(0, 0));
  const Services::BoardSaveSnapshot s = MakeBoardSaveSnapshot(*board);
  EXPECT_EQ(s.puzzleId, "pic");
  EXPECT_EQ(s.settingsId, "set");
  EXPECT_EQ(s.rows, 3);
  ASSERT_EQ(s.PuzzlePieces.size(), 9u);
  EXPECT_EQ(s.PuzzlePieces[0].State, PuzzlePieceState::Board);
  EXPECT_EQ(s.PuzzlePieces[0].ClusterIndex, -1);
  // Without a shuffle the list runs row by row, so (0, 1) is at 1 * 3 + 0 = 3, (1, 1) at 4 and (2,
  // 2) at 8. Index 0 is the board's only cluster; -1 marks a piece in none, whether locked or
  // loose.
  EXPECT_EQ(s.PuzzlePieces[3].ClusterIndex, 0);
  EXPECT_EQ(s.PuzzlePieces[4].ClusterIndex, 0);
  EXPECT_EQ(s.PuzzlePieces[8].ClusterIndex, -1);
  EXPECT_EQ(s.PuzzlePieces[8].Location, (engine::Vector2Int{2, 2}));
  const engine::Vector3 local = At(2, 2)->GetTransform()->LocalPosition();
  // The snapshot keeps the position relative to the piece's parent and drops z.
  EXPECT_EQ(s.PuzzlePieces[8].LocalPosition, (engine::Vector2{local.x, local.y}));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
