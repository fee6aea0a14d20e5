#pragma once
// A board stepped headless: fixed 1/64 s frames, routines and tweens hooked into the frame loop,
// jobs run inline, a scripted wall clock. Cells are 150 units; the board is centred on the origin
// and the play area is a large rectangle around it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/job_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/board_clock.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/geometry/puzzle_factory.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {

// Stands in for the drag handler: a finger carries the piece while `carried` is set.
class FakeInteraction : public engine::Component, public IPuzzlePieceInteraction {
 public:
  bool carried = false;
  bool HasActivePointerEvent() const override { return carried; }
};

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr float kCell = 150.0f;

  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::RoutineScheduler::Main().Clear();
    engine::tween::Tweens::Main().Clear();
    engine::JobSystem::ConfigureMain(1, true);
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    BoardClock::SetSource([this] { return clockMs; });
    runner = std::make_unique<engine::FixedStepRunner>();

    engine::GameObject* container =
        engine::GameObject::CreateWith<engine::RectTransform>("Container");
    containerRt = container->GetRectTransform();
    containerRt->SetSizeDelta({6000.0f, 6000.0f});
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Board");
    board = go->AddComponent<Puzzle>();
    board->debugInitTime = false;
    board->puzzlePieceContainer = containerRt->HandleOf<engine::RectTransform>();
    engine::GameObject* final = engine::GameObject::CreateWith<engine::RectTransform>("Final", go);
    board->imgPuzzleFinal = final->AddComponent<engine::RawImage>()->HandleOf<engine::RawImage>();
  }

  void TearDown() override {
    runner.reset();
    BoardClock::SetSource(nullptr);
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::RoutineScheduler::Main().Clear();
    engine::FrameLoop::Reset();
  }

  static std::shared_ptr<Model::PuzzleData> Cut(int rows, int columns) {
    return Tools::PuzzleFactory::FromEdgePresets(rows, columns, {}, 0, "pic", "set");
  }

  // Starts a game and runs the frame that finishes the build.
  void Start(int rows, int columns, std::shared_ptr<const Data::SavedGameData> save = nullptr) {
    board->Initialize(Cut(rows, columns), {}, std::move(save), kCell);
    runner->RunFrames(1);
    ASSERT_TRUE(board->isActive);
  }

  PuzzlePiece* At(int column, int row) const { return board->PieceAt(column, row); }
  engine::Vector3 CellCentre(int column, int row) const {
    return board->GetPiecesPositionByIndexPos(column, row);
  }
  // Lays a piece loose on the play area at a world position.
  void Lay(PuzzlePiece* p, engine::Vector3 world) {
    p->State = PuzzlePieceState::Overlay;
    p->GetTransform()->SetPosition(world);
  }
  // Somewhere far from every cell, so nothing locks there.
  static engine::Vector3 Away(float dx = 0.0f, float dy = 0.0f) {
    return {2000.0f + dx, 2000.0f + dy, 0.0f};
  }
  void Lock(PuzzlePiece* p) { p->SnapToBoard(PuzzlePieceEventOrigin::SaveFile, false); }
  FakeInteraction* Carry(PuzzlePiece* p) {
    auto* f = p->GetGameObject()->AddComponent<FakeInteraction>();
    p->SetInteraction(f);
    f->carried = true;
    return f;
  }

  int64_t clockMs = 1'000'000;
  std::unique_ptr<engine::FixedStepRunner> runner;
  engine::RectTransform* containerRt = nullptr;
  Puzzle* board = nullptr;
};

}  // namespace Veltrane::TesselonEngine::Gameplay::testing
