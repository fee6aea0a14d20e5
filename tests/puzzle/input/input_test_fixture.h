/*
 * Sets up the whole board scene before each test, takes it down after, and turns finger changes
 * into simulated frames. A board test calls StartGame, shows the pieces it needs with Lay, and
 * then drives them through Press, MoveTo and Release. Each of these hands the change to the
 * injector and runs one frame, so its effects can be checked as soon as the call returns. The
 * engine's screen, input, frame loop, tweens and routines are process-wide, so SetUp resets or
 * installs them before any object is made, and TearDown undoes them in a set order.
 */
#pragma once
// The board's input stepped headless: a 540 x 960 screen, a root canvas with a raycaster, the
// event system fed by a scripted input system, fixed 1/64 s frames, jobs inline, null device.
//
// Scene: Viewport (full screen) > Zoom (480 x 480 at the screen centre, a raycast graphic and the
// PuzzlePanelInteraction) > Board (a Puzzle with 60-unit cells) > pieces, each from a template
// that carries the piece, its image (the touch area), an EventTrigger and the
// PuzzlePieceInteraction. World space is screen pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_injector.h"
#include "engine/io/job_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_module.h"
#include "puzzle/board/board_clock.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/input/board_input_hooks.h"
#include "puzzle/input/puzzle_panel_interaction.h"
#include "puzzle/input/puzzle_piece_interaction.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {

// Adds nothing to Graphic; it gives a bare rectangle something the raycaster can hit. Without it a
// touch on the zoom area between the pieces would find no target.
class HitBox : public engine::Graphic {};

// A derived fixture that overrides SetUp has to call this one first, because panel, zoom, board
// and the other pointers are null until it has run.
class BoardInputFixture : public ::testing::Test {
 protected:
  // Side of a cell in pixels while the zoom scale is 1.
  static constexpr float kCell = 60.0f;
  static constexpr engine::Vector2 kCentre{270.0f, 480.0f};

  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Screen::SetSize(540, 960);
    engine::RoutineScheduler::Main().Clear();
    engine::tween::Tweens::Main().Clear();
    engine::JobSystem::ConfigureMain(1, true);
    engine::Input::Install(nullptr);
    engine::Input::System().SetScreenSize(540, 960);
    // The injector is built on the input system in place at this moment, so it comes after
    // Install. TearDown drops it before installing again.
    inject = std::make_unique<engine::InputInjector>(engine::Input::System());
    // The loop was reset above, so its hooks are registered anew for each test.
    engine::FrameLoop::AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(); });
    engine::UiModule::Install();
    engine::FrameLoop::AddHook(engine::FramePhase::Routines,
                               [] { engine::RoutineScheduler::Main().Step(); });
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    // A constant clock: board time stays the same however many frames a test runs.
    BoardClock::SetSource([] { return int64_t{1'000'000}; });
    // Both lambdas hold this fixture while the hooks are static, so TearDown must clear them
    // before the fixture is gone.
    BoardInputGuideHooks::StopFirstPlayStep = [this] { guide.push_back("stop"); };
    BoardInputGuideHooks::FinishFirstPlayStep = [this] { guide.push_back("finish"); };
    runner = std::make_unique<engine::FixedStepRunner>();

    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    events = engine::GameObject::Create("Events")->AddComponent<engine::EventSystem>();

    viewport = MakeRect("Viewport", canvas, {540.0f, 960.0f});
    // The size fixes the pan limits the tests expect: at scale 2 the side is 960, which is 480
    // more than the fitted size, so the area may move 240 each way.
    zoom = MakeRect("Zoom", viewport->GetGameObject(), {480.0f, 480.0f});
    zoom->GetGameObject()->AddComponent<HitBox>();
    panel = zoom->GetGameObject()->AddComponent<PuzzlePanelInteraction>();

    // Four cells of 60 make 240, the size of the 4 x 4 game that StartGame builds.
    engine::RectTransform* boardRt = MakeRect("Board", zoom->GetGameObject(), {240.0f, 240.0f});
    board = boardRt->GetGameObject()->AddComponent<Puzzle>();
    board->debugInitTime = false;
    board->puzzlePieceContainer = zoom->HandleOf<engine::RectTransform>();
    engine::GameObject* final =
        engine::GameObject::CreateWith<engine::RectTransform>("Final", boardRt->GetGameObject());
    auto* finalImage = final->AddComponent<engine::RawImage>();
    // The finished picture lies on the board, so it must not catch touches meant for the pieces or
    // the zoom area.
    finalImage->SetRaycastTarget(false);
    board->imgPuzzleFinal = finalImage->HandleOf<engine::RawImage>();
    board->puzzlePiecePrefab = engine::Template("Piece", [] {
      auto root = std::make_unique<engine::GameObject>("PuzzlePiece",
                                                       std::make_unique<engine::RectTransform>());
      auto* image = root->AddComponent<engine::RawImage>();
      auto* piece = root->AddComponent<PuzzlePiece>();
      // One image is both the picture and the touch area, so switching off its raycast target is
      // enough to make a piece ignore fingers.
      piece->target = image->HandleOf<engine::RawImage>();
      piece->touchArea = image->HandleOf<engine::Graphic>();
      root->AddComponent<engine::EventTrigger>();
      root->AddComponent<PuzzlePieceInteraction>();
      return root;
    });
  }

  void TearDown() override {
    runner.reset();
    BoardInputGuideHooks::StopFirstPlayStep = nullptr;
    BoardInputGuideHooks::FinishFirstPlayStep = nullptr;
    BoardClock::SetSource(nullptr);
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::RoutineScheduler::Main().Clear();
    engine::FrameLoop::Reset();
    engine::UiModule::Uninstall();
    // Must go before the input system it was built on is replaced.
    inject.reset();
    engine::Input::Install(nullptr);
    engine::Screen::Reset();
  }

  // Sets the size only. The rectangle keeps its default place, centred on its parent; a test that
  // wants it elsewhere calls SetPosition afterwards.
  static engine::RectTransform* MakeRect(const char* name, engine::GameObject* parent,
                                         engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = go->GetRectTransform();
    rt->SetSizeDelta(size);
    return rt;
  }

  // Starts a 4 x 4 game and runs the frame that finishes the build; every piece is laid far apart
  // on the play area, out of the way of each other and of their cells.
  void StartGame() {
    board->Initialize(Tools::PuzzleFactory::FromEdgePresets(4, 4, {}, 0, "pic", "set"), {}, nullptr,
                      kCell);
    runner->RunFrames(1);
    // A failed ASSERT leaves this function only, and the calling test carries on.
    ASSERT_TRUE(board->isActive);
    // Hidden pieces take no touch, so a test deals only with the ones it brings back through Lay.
    for (PuzzlePiece* p : board->PuzzlePieces) {
      p->GetGameObject()->SetActive(false);
      p->State = PuzzlePieceState::None;
    }
  }
  // Shows a piece loose on the play area at a screen point.
  PuzzlePiece* Lay(int column, int row, engine::Vector2 at) {
    // Column and row pick the piece by its home cell, not by where it appears: Lay(0, 0, {100,
    // 300}) shows the corner piece away from its cell. StartGame must have run.
    PuzzlePiece* p = board->PieceAt(column, row);
    p->GetGameObject()->SetActive(true);
    p->State = PuzzlePieceState::Overlay;
    p->GetTransform()->SetPosition({at.x, at.y, 0.0f});
    return p;
  }
  static PuzzlePieceInteraction* Drag(PuzzlePiece* p) {
    return p->GetComponent<PuzzlePieceInteraction>();
  }
  static engine::Vector2 Pos(const PuzzlePiece* p) {
    const engine::Vector3 w = p->WorldPosition();
    return {w.x, w.y};
  }
  engine::Vector2 CellCentre(int column, int row) const {
    const engine::Vector3 w = board->GetPiecesPositionByIndexPos(column, row);
    return {w.x, w.y};
  }

  // One frame with these input changes.
  void Frame() { runner->RunFrames(1); }
  // Each call is a frame of its own. To change two fingers in the same frame, queue both on inject
  // and then call Frame once.
  void Press(int id, engine::Vector2 at) {
    inject->Press(id, at);
    Frame();
  }
  void MoveTo(int id, engine::Vector2 at) {
    inject->Move(id, at);
    Frame();
  }
  void Release(int id) {
    inject->Release(id);
    Frame();
  }

  std::unique_ptr<engine::InputInjector> inject;
  std::unique_ptr<engine::FixedStepRunner> runner;
  // The scene owns the objects behind these pointers, so they are not to be used after the scene
  // reset in TearDown.
  engine::EventSystem* events = nullptr;
  engine::RectTransform* viewport = nullptr;
  engine::RectTransform* zoom = nullptr;
  PuzzlePanelInteraction* panel = nullptr;
  Puzzle* board = nullptr;
  // Guide calls in the order they came, "stop" or "finish", gathered over the whole test.
  std::vector<std::string> guide;
};

}  // namespace Veltrane::TesselonEngine::Gameplay::testing
