// The drop check in a 400-piece game: a lone piece among 399 loose pieces, and a 200-piece
// cluster dropped among 400. Both drops match nothing, so every iteration does the whole search
// and leaves the board as it was.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/io/job_system.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/geometry/puzzle_factory.h"

namespace {

using namespace Veltrane::TesselonEngine;

constexpr int kSide = 20;
constexpr float kCell = 150.0f;

struct Board {
  Board() {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::JobSystem::ConfigureMain(1, true);
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    runner = std::make_unique<engine::FixedStepRunner>();
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Board");
    puzzle = go->AddComponent<Gameplay::Puzzle>();
    puzzle->debugInitTime = false;
    puzzle->Initialize(Tools::PuzzleFactory::FromEdgePresets(kSide, kSide, {}, 0, "pic", "set"),
                       {}, nullptr, kCell);
    runner->RunFrames(1);
    // Every piece loose, two cells apart from its grid neighbours: too far to join.
    for (Gameplay::PuzzlePiece* p : puzzle->PuzzlePieces) {
      p->State = Gameplay::PuzzlePieceState::Overlay;
      p->GetTransform()->SetPosition(
          {5000.0f + 2.0f * kCell * p->indexX, 5000.0f + 2.0f * kCell * p->indexY, 0.0f});
    }
  }
  ~Board() {
    runner.reset();
    engine::SceneManager::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::FrameLoop::Reset();
  }
  // The lower half of the grid as one cluster, laid out edge to edge.
  Gameplay::PuzzlePiece* MakeCluster() {
    Gameplay::PuzzlePieceCluster* cluster = puzzle->CreateCluster();
    for (int r = 0; r < kSide / 2; ++r) {
      for (int c = 0; c < kSide; ++c) {
        Gameplay::PuzzlePiece* p = puzzle->PieceAt(c, r);
        p->JoinCluster(cluster, Gameplay::PuzzlePieceEventOrigin::SaveFile);
        p->GetTransform()->SetPosition({-9000.0f + kCell * c, -9000.0f + kCell * r, 0.0f});
      }
    }
    return puzzle->PieceAt(kSide / 2, kSide / 4);
  }
  std::unique_ptr<engine::FixedStepRunner> runner;
  Gameplay::Puzzle* puzzle = nullptr;
};

void BM_LonePieceAmong399(benchmark::State& state) {
  Board board;
  Gameplay::PuzzlePiece* piece = board.puzzle->PieceAt(kSide / 2, kSide / 2);
  for (auto _ : state)
    benchmark::DoNotOptimize(board.puzzle->CheckPuzzlePiece(*piece));
}
BENCHMARK(BM_LonePieceAmong399);

void BM_ClusterOf200Among400(benchmark::State& state) {
  Board board;
  Gameplay::PuzzlePiece* piece = board.MakeCluster();
  for (auto _ : state)
    benchmark::DoNotOptimize(board.puzzle->CheckPuzzlePiece(*piece));
}
BENCHMARK(BM_ClusterOf200Among400);

}  // namespace

BENCHMARK_MAIN();
