#include "game/puzzle_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Rt(GameObject* go) {
  return go->GetRectTransform();
}

// Canvas (screen pixels) > scroll view (the visible area) > content (the viewport's parent) >
// viewport with its pan-and-zoom handler, completion scale tween and PuzzlePanel; the board and its
// centre point sit beside the viewport, as in the game screen.
class PuzzlePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
    engine::Screen::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::FrameLoop::AddHook(engine::FramePhase::Tweens, [] {
      engine::tween::Tweens::Main().Step(engine::Time::DeltaTime(),
                                         engine::Time::UnscaledDeltaTime());
    });
    runner = std::make_unique<engine::FixedStepRunner>();
  }
  void TearDown() override {
    runner.reset();
    engine::tween::Tweens::Main().Clear();
    engine::SceneManager::Reset();
    engine::FrameLoop::Reset();
    engine::Time::Reset();
  }

  // Builds the scene; the viewport is created active unless told otherwise.
  void Build(Vector2 visible, float parentWidth = 1080.0f, bool dragSwitch = true) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* scroll = GameObject::CreateWith<RectTransform>("Scroll", canvas);
    Rt(scroll)->SetSizeDelta(visible);
    scroll->AddComponent<engine::ScrollRect>();
    GameObject* content = GameObject::CreateWith<RectTransform>("Content", scroll);
    Rt(content)->SetSizeDelta({parentWidth, 3000.0f});

    GameObject* boardObject = GameObject::CreateWith<RectTransform>("Board", content);
    GameObject* centre = GameObject::CreateWith<RectTransform>("Centre", content);
    centreRt = Rt(centre);
    board = boardObject->AddComponent<Puzzle>();
    board->debugInitTime = false;

    GameObject* viewport = GameObject::CreateWith<RectTransform>("PuzzlePanel", content);
    viewport->SetActive(false);
    handler = viewport->AddComponent<PuzzlePanelInteraction>();
    scaleTween = viewport->AddComponent<Tween::ScaleTween>();
    panel = viewport->AddComponent<PuzzlePanel>();
    panel->puzzle = board->HandleOf<Puzzle>();
    panel->disableWhenDraggingMultiplePieces = dragSwitch;
    GameObject* viewer = GameObject::CreateWith<RectTransform>("Viewer", canvas);
    viewerRt = Rt(viewer);
    panel->imageDisplayerRectTrans = viewerRt->HandleOf<RectTransform>();
    viewport->SetActive(true);
    board->puzzleCenterPoint = centreRt->HandleOf<RectTransform>();
    viewportRt = Rt(viewport);
  }

  // The board announces a new size.
  void Resize(float boardSide, float pieceSize) {
    Rt(board->GetGameObject())->SetSizeDelta({boardSide, boardSide});
    board->PuzzlePieceRectSize = pieceSize;
    board->OnPuzzleSizeUpdated.Invoke();
  }

  // A piece with its drag handler, announced to the board as new and put into the game.
  PuzzlePieceInteraction* AddPiece() {
    GameObject* go = GameObject::CreateWith<RectTransform>("Piece", board->GetGameObject());
    PuzzlePiece* piece = go->AddComponent<PuzzlePiece>();
    auto* interaction = go->AddComponent<PuzzlePieceInteraction>();
    board->PuzzlePieces.push_back(piece);
    board->OnPuzzlePieceCreated.Invoke(piece);
    return interaction;
  }
  static void Grab(PuzzlePieceInteraction* i) {
    i->SetActivePointerEvent(std::make_shared<engine::PointerEventData>());
  }
  static void DragStep(PuzzlePieceInteraction* i) {
    i->OnPieceDrag.Invoke(*i->activePointerEvent, i->piece.Get());
  }
  // The release as the drag handler does it: told first, the pointer dropped after.
  static void Release(PuzzlePieceInteraction* i) {
    i->OnPiecePointerUp.Invoke(*i->activePointerEvent, i->piece.Get());
    i->activePointerEvent = nullptr;
  }

  std::unique_ptr<engine::FixedStepRunner> runner;
  Puzzle* board = nullptr;
  RectTransform* centreRt = nullptr;
  RectTransform* viewportRt = nullptr;
  RectTransform* viewerRt = nullptr;
  PuzzlePanelInteraction* handler = nullptr;
  Tween::ScaleTween* scaleTween = nullptr;
  PuzzlePanel* panel = nullptr;
};

TEST_F(PuzzlePanelTest, FitsThePaddedBoardIntoTheVisibleArea) {
  struct Case {
    const char* name;
    Vector2 visible;
    float parentWidth;
    float boardSide, pieceSize, padding;
    float minZoom;
    Vector2 size;
  };
  const Case cases[] = {
      // Relatively wider than the view: fit the width, strip of four pieces below.
      {"tall view", {1000, 1400}, 1080, 900, 150, 1, 1000.0f / 1050.0f, {1050, 1650}},
      {"no padding", {1000, 1400}, 1080, 900, 150, 0, 1000.0f / 900.0f, {900, 1500}},
      // Relatively narrower: fit the height, span the parent's width at the fitted scale.
      {"wide view", {2000, 1000}, 1080, 900, 150, 1, 1000.0f / 1050.0f, {1134, 1050}},
      {"equal ratios", {1050, 1050}, 800, 900, 150, 1, 1.0f, {800, 1050}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Build(c.visible, c.parentWidth);
    panel->extraPadding = c.padding;
    centreRt->SetAnchoredPosition({30.0f, -40.0f});
    Resize(c.boardSide, c.pieceSize);

    EXPECT_FLOAT_EQ(panel->MiniZoom(), c.minZoom);
    EXPECT_NEAR(viewportRt->GetRect().width, c.size.x, 1e-3f);
    EXPECT_NEAR(viewportRt->GetRect().height, c.size.y, 1e-3f);
    EXPECT_EQ(viewportRt->AnchoredPosition(), (Vector2{30.0f, -40.0f}));
    EXPECT_EQ(viewportRt->LocalScale(), (Vector3{c.minZoom, c.minZoom, 1.0f}));
    EXPECT_EQ(scaleTween->to, (Vector3{c.minZoom, c.minZoom, 1.0f}));
    // The fitted footprint, as the world rect and as the pan-and-zoom handler's reference.
    EXPECT_NEAR(panel->OriginalWorldRect.width, c.size.x * c.minZoom, 1e-2f);
    EXPECT_NEAR(panel->OriginalWorldRect.height, c.size.y * c.minZoom, 1e-2f);
    EXPECT_EQ(panel->OriginalWorldRect.x, panel->WorldRect.x);
    EXPECT_NEAR(handler->originalSize.x, c.size.x * c.minZoom, 1e-2f);
    EXPECT_EQ(handler->minSize, (Vector2{c.minZoom, c.minZoom}));
    EXPECT_EQ(handler->maxSize, (Vector2{3 * c.minZoom, 3 * c.minZoom}));
  }
}

TEST_F(PuzzlePanelTest, ASizeChangeRecentresAndZoomsOutAgainUnlessTurnedOff) {
  Build({1000, 1400});
  Resize(900, 150);
  viewportRt->SetAnchoredPosition({200, 300});
  viewportRt->SetLocalScale({2, 2, 1});
  centreRt->SetAnchoredPosition({5, 6});
  Resize(1200, 100);  // w = h = 1300
  EXPECT_EQ(viewportRt->AnchoredPosition(), (Vector2{5, 6}));
  EXPECT_FLOAT_EQ(viewportRt->LocalScale().x, 1000.0f / 1300.0f);

  panel->startZoomedOut = false;
  viewportRt->SetLocalScale({2, 2, 1});
  Resize(900, 150);
  EXPECT_EQ(viewportRt->LocalScale(), (Vector3{2, 2, 1}));
  EXPECT_FLOAT_EQ(panel->MiniZoom(), 1000.0f / 1050.0f);
  // The handler's reference is the geometry as it stands, zoomed in or not.
  EXPECT_EQ(handler->minSize, (Vector2{2, 2}));
}

TEST_F(PuzzlePanelTest, AnEmptyBoardOrViewLeavesTheViewportAlone) {
  engine::LogCapture log;
  Build({0, 1400});
  Resize(900, 150);
  Build({1000, 1400});
  Resize(0, 0);
  EXPECT_TRUE(std::isfinite(panel->MiniZoom()));
  EXPECT_EQ(viewportRt->LocalScale(), Vector3::One());
  EXPECT_TRUE(log.Contains("PuzzlePanel cannot fit an empty board or view"));
}

TEST_F(PuzzlePanelTest, WorldRectFollowsMovesOncePerFrame) {
  Build({1000, 1400});
  Resize(900, 150);
  std::vector<engine::Rect> seen;
  panel->OnWorldRectUpdated += [&](engine::Rect r) { seen.push_back(r); };

  runner->RunFrames(2);
  EXPECT_TRUE(seen.empty());  // nothing moved since the size change

  viewportRt->SetAnchoredPosition(viewportRt->AnchoredPosition() + Vector2{100, 0});
  runner->RunFrames(3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].x, panel->OriginalWorldRect.x + 100, 1e-3f);
  EXPECT_EQ(seen[0].width, panel->OriginalWorldRect.width);

  viewportRt->SetLocalScale({2, 2, 1});
  runner->RunFrames(1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NEAR(seen[1].width, viewportRt->GetRect().width * 2, 1e-2f);
  EXPECT_EQ(panel->WorldRect.width, seen[1].width);
}

TEST_F(PuzzlePanelTest, PanAndZoomIsOffWhileAPieceIsCarried) {
  Build({1000, 1400});
  PuzzlePieceInteraction* a = AddPiece();
  PuzzlePieceInteraction* b = AddPiece();
  // Touches over the picture viewer are the handler's to leave out.
  EXPECT_EQ(handler->imageDisplayerRectTrans.Get(), viewerRt);
  EXPECT_FALSE(handler->State);
  board->OnPuzzleInitialized.Invoke(false);
  EXPECT_TRUE(handler->State);
  EXPECT_EQ(panel->puzzlePieceInteractions.size(), 2u);

  // Two pieces carried at once: the first release leaves it off, the second turns it on.
  Grab(a);
  Grab(b);
  DragStep(a);
  EXPECT_FALSE(handler->State);
  DragStep(b);
  Release(a);
  EXPECT_FALSE(handler->State);
  Release(b);
  EXPECT_TRUE(handler->State);

  // One piece: off while dragged, on at its release.
  Grab(a);
  DragStep(a);
  EXPECT_FALSE(handler->State);
  Release(a);
  EXPECT_TRUE(handler->State);
}

TEST_F(PuzzlePanelTest, WithoutTheDragSwitchPieceDragsLeavePanAndZoomOn) {
  Build({1000, 1400}, 1080, false);
  PuzzlePieceInteraction* a = AddPiece();
  board->OnPuzzleInitialized.Invoke(false);
  Grab(a);
  DragStep(a);
  EXPECT_TRUE(handler->State);
  EXPECT_EQ(a->OnPieceDrag.Count(), 0u);
}

TEST_F(PuzzlePanelTest, CompletionDisablesPanAndZoomAndZoomsOut) {
  Build({1000, 1400});
  PuzzlePieceInteraction* a = AddPiece();
  Resize(900, 150);
  board->OnPuzzleInitialized.Invoke(false);
  const float fit = panel->MiniZoom();
  viewportRt->SetAnchoredPosition({120, -80});
  viewportRt->SetLocalScale({2 * fit, 2 * fit, 1});

  panel->PuzzleComplete();
  EXPECT_FALSE(handler->IsEnabled());
  // Piece drags after completion change nothing: the disabled handler ignores SetState.
  Grab(a);
  DragStep(a);
  EXPECT_TRUE(handler->State);
  Release(a);

  runner->RunSeconds(0.5);
  EXPECT_NEAR(viewportRt->AnchoredPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(viewportRt->AnchoredPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(viewportRt->LocalScale().x, fit, 1e-5f);
  EXPECT_FALSE(scaleTween->isPlaying());

  // 0.8 s of real time after completion the completion tween plays from the current scale,
  // also with the game's time scale at 0.
  engine::Time::SetTimeScale(0.0f);
  runner->RunSeconds(0.25);
  EXPECT_FALSE(scaleTween->isPlaying());  // 0.75 s
  runner->RunSeconds(0.0625);
  EXPECT_TRUE(scaleTween->isPlaying());
  EXPECT_NEAR(scaleTween->from.x, fit, 1e-5f);

  // The next puzzle switches it on again.
  board->OnPuzzleInitialized.Invoke(true);
  EXPECT_TRUE(handler->IsEnabled());
  EXPECT_TRUE(handler->State);
}

TEST_F(PuzzlePanelTest, BorderQueriesAndZoomEventForwardToTheBoard) {
  Build({1000, 1400});
  EXPECT_FALSE(panel->IsAllCornerPiecesOnBoard());
  board->IsAllCornerFinished = true;
  EXPECT_TRUE(panel->IsAllCornerPiecesOnBoard());
  std::vector<float> scales;
  panel->OnScaleUpdate += [&](float z) { scales.push_back(z); };
  panel->ZoomPanel(1.25f);
  EXPECT_EQ(scales, (std::vector<float>{1.25f}));
}

TEST_F(PuzzlePanelTest, ABoardThatOutlivesTheViewportCallsNothingFreed) {
  Build({1000, 1400});
  PuzzlePieceInteraction* a = AddPiece();
  engine::Destroy(panel->GetGameObject());
  runner->RunFrames(1);
  Resize(900, 150);
  board->OnPuzzleInitialized.Invoke(false);
  Grab(a);
  DragStep(a);
  Release(a);
  SUCCEED();
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
