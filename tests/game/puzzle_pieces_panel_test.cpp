#include "game/puzzle_pieces_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "puzzle/input/input_test_fixture.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

RectTransform* Rt(GameObject* go) {
  return go->GetRectTransform();
}

// --- sort order (pure) ---

struct SortCase {
  int rows;
  int columns;
  bool newbee;
  // One letter per tray position: C grid corner, B other border piece, I inner piece.
  std::string kinds;
};

class SortPieceTest : public ::testing::TestWithParam<SortCase> {
 protected:
  void SetUp() override { engine::SceneManager::Reset(); }
  void TearDown() override { engine::SceneManager::Reset(); }
};

TEST_P(SortPieceTest, GroupsBorderAndInnerPieces) {
  const SortCase& c = GetParam();
  std::vector<PuzzlePiece*> pieces;  // board order: row-major from the bottom row
  for (int y = 0; y < c.rows; ++y) {
    for (int x = 0; x < c.columns; ++x) {
      PuzzlePiece* p = GameObject::CreateWith<RectTransform>("P")->AddComponent<PuzzlePiece>();
      p->SetIndex(x, y, x == 0 || y == 0 || x == c.columns - 1 || y == c.rows - 1);
      pieces.push_back(p);
    }
  }
  const std::vector<PuzzlePiece*> sorted =
      PuzzlePiecesPanel::SortPiece(pieces, c.rows, c.columns, c.newbee);
  ASSERT_EQ(sorted.size(), pieces.size());
  std::string kinds;
  for (const PuzzlePiece* p : sorted) {
    const bool corner = (p->indexX == 0 || p->indexX == c.columns - 1) &&
                        (p->indexY == 0 || p->indexY == c.rows - 1);
    kinds += corner ? 'C' : (p->isCorner ? 'B' : 'I');
  }
  EXPECT_EQ(kinds, c.kinds);
  if (c.newbee && sorted.size() > 2) {
    EXPECT_EQ(sorted[1]->Cell(), (engine::Vector2Int{0, 0}));
    EXPECT_EQ(sorted[2]->Cell(), (engine::Vector2Int{1, 0}));
  }
  // Within each kind the board order is kept (guide reorder aside).
  if (!c.newbee) {
    int lastInner = -1;
    for (const PuzzlePiece* p : sorted) {
      if (p->isCorner) continue;
      const int index = p->indexY * c.columns + p->indexX;
      EXPECT_GT(index, lastInner);
      lastInner = index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SortPieceTest,
    ::testing::Values(
        // 36 pieces: six groups of 3 border + 2 inner, then 2 border + 3 inner, then 1 inner.
        SortCase{6, 6, false, "CCCIICBBIIBBBIIBBBIIBBBIIBBBIIBBIIII"},
        // The guide's demo pieces (0,0) and (1,0) at positions 1 and 2.
        SortCase{6, 6, true, "CCBCIICBIIBBBIIBBBIIBBBIIBBBIIBBIIII"},
        // One inner piece: the corners fill the first group up to 5.
        SortCase{3, 3, false, "CCCICBBBB"}, SortCase{2, 2, false, "CCCC"},
        // Too short for position 2: (1,0) goes at the end.
        SortCase{1, 2, true, "CC"}));

// --- the tray in a scene ---
//
// Screen 540 x 960 (world = screen pixels). The board's zoom area is y 240..720. The tray is the
// bottom strip y 0..200: Tray (PuzzlePiecesPanel) > Scroll (ScrollRect, the tray's EventTrigger,
// a hit box; its own viewport) > Row (the content, left pivot). Pieces are 60 units; slot k is
// centred at 50 + 70 k, y 70 (gap 10, left padding 20, top padding 40). The viewport's scale
// stand-in is 2.
class TrayTest : public testing::BoardInputFixture {
 protected:
  static constexpr float kGap = 10.0f;
  static constexpr float kLeft = 20.0f;
  static constexpr float kTop = 40.0f;
  static constexpr float kDefY = 70.0f;

  void SetUp() override {
    BoardInputFixture::SetUp();
    // Pieces anchored at the lower-left of their parent, so that in the row the anchored position
    // is the slot centre.
    board->puzzlePiecePrefab = engine::Template("Piece", [] {
      auto root = std::make_unique<GameObject>("PuzzlePiece", std::make_unique<RectTransform>());
      root->GetRectTransform()->SetAnchors({0, 0}, {0, 0});
      auto* image = root->AddComponent<engine::RawImage>();
      auto* piece = root->AddComponent<PuzzlePiece>();
      piece->target = image->HandleOf<engine::RawImage>();
      piece->touchArea = image->HandleOf<engine::Graphic>();
      root->AddComponent<engine::EventTrigger>();
      root->AddComponent<PuzzlePieceInteraction>();
      return root;
    });
    GameObject* canvas = viewport->GetGameObject()->Parent();

    GameObject* scaleObject = GameObject::CreateWith<RectTransform>("PanelScale", canvas);
    scaleObject->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::LogCapture quiet;  // the stand-in viewport has no board
    viewportScale = scaleObject->AddComponent<PuzzlePanel>();

    GameObject* trayObject = GameObject::CreateWith<RectTransform>("Tray", canvas);
    trayObject->SetActive(false);
    Rt(trayObject)->SetSizeDelta({540.0f, 200.0f});
    Rt(trayObject)->SetAnchoredPosition({0.0f, -380.0f});
    GameObject* scroll = GameObject::CreateWith<RectTransform>("Scroll", trayObject);
    Rt(scroll)->SetSizeDelta({540.0f, 200.0f});
    scroll->AddComponent<testing::HitBox>();
    scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->vertical = false;
    trigger = scroll->AddComponent<engine::EventTrigger>();
    GameObject* rowObject = GameObject::CreateWith<RectTransform>("Row", scroll);
    row = Rt(rowObject);
    row->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    row->SetPivot({0.0f, 0.5f});
    row->SetSizeDelta({540.0f, 200.0f});
    row->SetAnchoredPosition({0.0f, 0.0f});
    scrollRect->SetContent(row);

    GameObject* moving = GameObject::CreateWith<RectTransform>("Moving", canvas);
    movingRt = Rt(moving);
    movingRt->SetSizeDelta({540.0f, 960.0f});

    tray = trayObject->AddComponent<PuzzlePiecesPanel>();
    tray->piecesParent = row->HandleOf<RectTransform>();
    tray->movingPiecesParent = movingRt->HandleOf<RectTransform>();
    tray->puzzlePanel = viewportScale->HandleOf<PuzzlePanel>();
    tray->entryTigger = trigger->HandleOf<engine::EventTrigger>();
    tray->scorllRect = scrollRect->HandleOf<engine::ScrollRect>();
    tray->puzzle = board->HandleOf<Puzzle>();
    tray->pieceGap = kGap;
    tray->leftPadding = kLeft;
    tray->topPadding = kTop;
    const engine::Handle<PuzzlePiecesPanel> t = tray->HandleOf<PuzzlePiecesPanel>();
    trigger->AddEntry(engine::EventTriggerType::PointerDown, [t](engine::PointerEventData& e) {
      if (auto* s = t.Get()) s->EventTrigger_OnPointerDown(e);
    });
    trigger->AddEntry(engine::EventTriggerType::Drag, [t](engine::PointerEventData& e) {
      if (auto* s = t.Get()) s->EventTrigger_OnDrag(e);
    });
    trigger->AddEntry(engine::EventTriggerType::PointerUp, [t](engine::PointerEventData& e) {
      if (auto* s = t.Get()) s->EventTrigger_OnPointerUp(e);
    });
    trayObject->SetActive(true);
    Frame();
  }

  // A 4 x 4 game; the first `inTray` pieces of the board (the rest lie on the board far from
  // their cells) fill the tray.
  void Fill(int inTray = 16) {
    board->Initialize(Tools::PuzzleFactory::FromEdgePresets(4, 4, {}, 0, "pic", "set"), {}, nullptr,
                      kCell);
    Frame();
    ASSERT_TRUE(board->isActive);
    int n = 0;
    for (PuzzlePiece* p : board->PuzzlePieces) {
      if (n++ < inTray) {
        p->State = PuzzlePieceState::None;
      } else {
        p->State = PuzzlePieceState::Overlay;
        p->GetTransform()->SetPosition({40.0f + 40.0f * static_cast<float>(n), 900.0f, 0.0f});
      }
    }
    tray->Initialize(board->PuzzlePieces);
    Frame();
  }

  std::vector<PuzzlePiece*> Slots() const {
    std::vector<PuzzlePiece*> out;
    for (int i = 0; i < row->GetGameObject()->ChildCount(); ++i) {
      GameObject* child = row->GetGameObject()->GetChild(i);
      if (child->IsDestroyed()) continue;
      if (auto* p = child->GetComponent<PuzzlePiece>()) out.push_back(p);
    }
    return out;
  }
  static float SlotX(int k) { return kLeft + 30.0f + 70.0f * static_cast<float>(k); }
  static Vector2 Anchored(const PuzzlePiece* p) {
    return Rt(p->GetGameObject())->AnchoredPosition();
  }
  void Frames(int n) { runner->RunFrames(n); }
  // Drags finger `id` in small steps (each one frame) to `to`.
  void Slide(int id, Vector2 from, Vector2 to, int steps = 8) {
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      MoveTo(id, from + (to - from) * t);
    }
  }
  // Lifts the tray piece in slot k out of the tray and carries it to `to` (still pressed).
  PuzzlePiece* CarryOut(int k, Vector2 to) {
    PuzzlePiece* p = Slots()[static_cast<size_t>(k)];
    const Vector2 at{SlotX(k), kDefY};
    Press(0, at);
    Slide(0, at, {at.x, 400.0f});
    Slide(0, {at.x, 400.0f}, to);
    Frames(20);
    return p;
  }

  PuzzlePanel* viewportScale = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  engine::EventTrigger* trigger = nullptr;
  RectTransform* row = nullptr;
  RectTransform* movingRt = nullptr;
  PuzzlePiecesPanel* tray = nullptr;
};

TEST_F(TrayTest, FillLaysOutSlotsAndCullsFarOnes) {
  Fill();
  EXPECT_FLOAT_EQ(tray->pieceSize, kCell);
  EXPECT_FLOAT_EQ(tray->defY, kDefY);
  const std::vector<PuzzlePiece*> slots = Slots();
  ASSERT_EQ(slots.size(), 16u);
  // The tray order starts with three corners.
  for (int k = 0; k < 3; ++k) {
    const engine::Vector2Int c = slots[static_cast<size_t>(k)]->Cell();
    EXPECT_TRUE((c.x == 0 || c.x == 3) && (c.y == 0 || c.y == 3));
  }
  for (size_t k = 0; k < slots.size(); ++k) {
    EXPECT_EQ(Anchored(slots[k]), (Vector2{SlotX(static_cast<int>(k)), kDefY})) << k;
    EXPECT_FALSE(slots[k]->PointerEventsEnabled());
  }
  // W(16) = 2 * 20 + 16 * 60 + 15 * 10.
  EXPECT_FLOAT_EQ(row->GetRect().width, 1150.0f);
  // Culling follows the scroll view's change notifications. At the end the view shows x 610..1150
  // (content x -610): slots centred within two piece sizes of it are on.
  scrollRect->SetHorizontalNormalizedPosition(1.0f);
  Frame();
  for (size_t k = 0; k < slots.size(); ++k)
    EXPECT_EQ(slots[k]->GetGameObject()->ActiveSelf(), SlotX(static_cast<int>(k)) > 490.0f) << k;
  // Back at the start it shows 0..540: k <= 8.
  scrollRect->SetHorizontalNormalizedPosition(0.0f);
  Frame();
  for (size_t k = 0; k < slots.size(); ++k)
    EXPECT_EQ(slots[k]->GetGameObject()->ActiveSelf(), k <= 8) << k;
}

TEST_F(TrayTest, RowKeepsViewWidthOnceWiderAndNeverGrowsToIt) {
  Fill();
  std::vector<PuzzlePiece*> slots = Slots();
  for (size_t k = 3; k < slots.size(); ++k)
    slots[k]->GetGameObject()->SetParent(board->GetGameObject(), true);
  tray->UpdatePiecesLayout();
  EXPECT_FLOAT_EQ(row->GetRect().width, 540.0f + kLeft);  // shrank to view width + padding

  row->SetSizeDelta({300.0f, 200.0f});
  tray->UpdatePiecesLayout();
  EXPECT_FLOAT_EQ(row->GetRect().width, 300.0f);  // narrower already: left alone
}

TEST_F(TrayTest, FirstDownwardPullIsIgnoredThenPieceFollowsAndLeavesAtTopEdge) {
  Fill();
  PuzzlePiece* p = Slots()[1];
  const Vector2 at{SlotX(1), kDefY};
  Press(0, at);
  ASSERT_TRUE(tray->HasMoveingPiece());
  Slide(0, at, {at.x, 30.0f}, 4);  // down first: nothing moves
  EXPECT_FLOAT_EQ(p->WorldPosition().y, kDefY);
  Slide(0, {at.x, 30.0f}, {at.x, 150.0f}, 6);  // back up: it follows, still in the tray
  EXPECT_FLOAT_EQ(p->WorldPosition().y, 150.0f);
  Slide(0, {at.x, 150.0f}, {at.x, 120.0f}, 2);  // and down again, now unlocked
  EXPECT_FLOAT_EQ(p->WorldPosition().y, 120.0f);
  EXPECT_EQ(p->GetGameObject()->Parent(), row->GetGameObject());

  // Lower edge (y - 30) strictly above the tray's top (200): handed to the piece.
  MoveTo(0, {at.x, 229.0f});
  EXPECT_EQ(p->GetGameObject()->Parent(), row->GetGameObject());
  MoveTo(0, {at.x, 231.0f});
  EXPECT_EQ(p->GetGameObject()->Parent(), movingRt->GetGameObject());
  auto* drag = p->GetComponent<PuzzlePieceInteraction>();
  EXPECT_TRUE(drag->HasActivePointerEvent());
  EXPECT_TRUE(p->PointerEventsEnabled());
  EXPECT_EQ(events->GetPointerEventData(0)->pointerPress.Get(), p->GetGameObject());
  EXPECT_TRUE(p->IsScaleTweening());

  Frames(30);  // the gap closes and the row follows the new count
  EXPECT_FLOAT_EQ(p->GetTransform()->LocalScale().x, 2.0f);
  EXPECT_EQ(Slots().size(), 15u);
  EXPECT_FLOAT_EQ(row->GetRect().width, 1080.0f);
  EXPECT_EQ(Anchored(Slots()[1]), (Vector2{SlotX(1), kDefY}));
  EXPECT_TRUE(trigger->IsActiveAndEnabled());
  EXPECT_TRUE(tray->HasMoveingPiece());  // tracked until the release
}

TEST_F(TrayTest, ReleaseInsideSlotReturnsPieceWithoutDropCheck) {
  Fill();
  const std::vector<PuzzlePiece*> before = Slots();
  PuzzlePiece* p = before[2];
  const Vector2 at{SlotX(2), kDefY};
  Press(0, at);
  Slide(0, at, {at.x, 180.0f}, 4);
  Release(0);
  EXPECT_FALSE(tray->HasMoveingPiece());
  Frames(17);  // 0.25 s and a frame
  EXPECT_EQ(Anchored(p), (Vector2{SlotX(2), kDefY}));
  EXPECT_EQ(p->State, PuzzlePieceState::None);
  EXPECT_EQ(Slots(), before);
}

TEST_F(TrayTest, CarriedTrayPieceDroppedOnBoardRunsDropCheck) {
  Fill();
  PuzzlePiece* p = CarryOut(0, {270.0f, 600.0f});
  Release(0);
  EXPECT_FALSE(tray->HasMoveingPiece());
  EXPECT_EQ(p->GetGameObject()->Parent(), board->GetGameObject());
  EXPECT_EQ(p->State, PuzzlePieceState::Overlay);
  // Checked at once (it had finished growing); it keeps its size on the board.
  Frames(30);
  EXPECT_FLOAT_EQ(p->GetTransform()->LossyScale().x, 2.0f);
}

struct DropBackCase {
  float x;   // world x of the release over the tray
  int slot;  // the slot the piece ends in
};

class TrayDropBackTest : public TrayTest, public ::testing::WithParamInterface<DropBackCase> {};

TEST_P(TrayDropBackTest, BoardPieceDroppedOverTrayEntersAtItsIndex) {
  const DropBackCase& c = GetParam();
  Fill(4);
  const std::vector<PuzzlePiece*> before = Slots();
  ASSERT_EQ(before.size(), 4u);
  PuzzlePiece* p = board->PuzzlePieces[10];
  ASSERT_EQ(p->State, PuzzlePieceState::Overlay);
  const Vector2 from{p->WorldPosition().x, p->WorldPosition().y};
  Press(1, from);
  ASSERT_TRUE(tray->HasMoveingPiece());
  Slide(1, from, {c.x, 100.0f}, 10);
  Frames(20);
  Release(1);
  EXPECT_FALSE(tray->HasMoveingPiece());
  EXPECT_EQ(p->GetGameObject()->Parent(), row->GetGameObject());
  EXPECT_EQ(p->State, PuzzlePieceState::None);
  EXPECT_FALSE(p->PointerEventsEnabled());
  Frames(20);
  std::vector<PuzzlePiece*> expected = before;
  expected.insert(expected.begin() + c.slot, p);
  EXPECT_EQ(Slots(), expected);
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(Anchored(expected[k]), (Vector2{SlotX(static_cast<int>(k)), kDefY})) << k;
  EXPECT_FLOAT_EQ(p->GetTransform()->LocalScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrayDropBackTest,
    ::testing::Values(
        // Left of every slot.
        DropBackCase{20.0f, 0},
        // Between slots 0 and 1: just before slot 1's piece.
        DropBackCase{100.0f, 1},
        // Right of every slot (and of the placeholder the piece left): the last slot.
        DropBackCase{400.0f, 4}));

TEST_F(TrayTest, TouchWhileAGestureIsTrackedStartsNothing) {
  Fill(4);
  PuzzlePiece* onBoard = board->PuzzlePieces[10];
  const Vector2 from{onBoard->WorldPosition().x, onBoard->WorldPosition().y};
  Press(1, from);
  ASSERT_EQ(tray->movingPieces.size(), 1u);
  Press(0, {SlotX(0), kDefY});
  EXPECT_EQ(tray->movingPieces.size(), 1u);
  Release(0);
  Release(1);
  EXPECT_FALSE(tray->HasMoveingPiece());
}

// Fault mended: a gesture whose release never reaches the tray, or that a pause interrupts, used
// to stay tracked for good, and the tray then ignored every later touch.
TEST_F(TrayTest, CancelledTouchThatMissesTheTrayStillEndsTheGesture) {
  Fill();
  PuzzlePiece* p = Slots()[0];
  Press(0, {SlotX(0), kDefY});
  Slide(0, {SlotX(0), kDefY}, {SlotX(0), 150.0f}, 4);
  trigger->SetEnabled(
      false);  // the press target stops listening (a gap animation, a screen change)
  inject->Cancel(0);
  Frame();
  EXPECT_FALSE(tray->HasMoveingPiece());
  Frames(17);
  EXPECT_FLOAT_EQ(Anchored(p).y, kDefY);
  trigger->SetEnabled(true);
  Press(2, {SlotX(1), kDefY});
  EXPECT_EQ(tray->movingPieces.size(), 1u);
}

TEST_F(TrayTest, CancelledCarryIsReleasedLikeALift) {
  Fill();
  PuzzlePiece* p = CarryOut(0, {270.0f, 600.0f});
  inject->Cancel(0);
  Frame();
  EXPECT_FALSE(tray->HasMoveingPiece());
  EXPECT_FALSE(p->GetComponent<PuzzlePieceInteraction>()->HasActivePointerEvent());
  EXPECT_EQ(p->GetGameObject()->Parent(), board->GetGameObject());
}

TEST_F(TrayTest, PauseEndsEveryGesture) {
  Fill(4);
  // A piece lifted in its slot goes back to the row height.
  PuzzlePiece* inSlot = Slots()[0];
  Press(0, {SlotX(0), kDefY});
  Slide(0, {SlotX(0), kDefY}, {SlotX(0), 150.0f}, 4);
  engine::FrameLoop::BroadcastAppPaused(true);
  EXPECT_FALSE(tray->HasMoveingPiece());
  EXPECT_TRUE(tray->movingPieces.empty());
  Frames(17);
  EXPECT_FLOAT_EQ(Anchored(inSlot).y, kDefY);
  engine::FrameLoop::BroadcastAppPaused(false);
  Release(0);

  // A carried piece lets go of its finger and is dropped where it is.
  PuzzlePiece* carried = CarryOut(1, {270.0f, 600.0f});
  ASSERT_TRUE(tray->HasMoveingPiece());
  engine::FrameLoop::BroadcastAppPaused(true);
  EXPECT_TRUE(tray->movingPieces.empty());
  EXPECT_FALSE(carried->GetComponent<PuzzlePieceInteraction>()->HasActivePointerEvent());
  EXPECT_EQ(carried->GetGameObject()->Parent(), board->GetGameObject());
  EXPECT_EQ(carried->State, PuzzlePieceState::Overlay);
  engine::FrameLoop::BroadcastAppPaused(false);
  MoveTo(0, {100.0f, 700.0f});  // the old finger moves nothing any more
  Release(0);
  Frames(30);

  Press(0, {SlotX(0), kDefY});  // the tray takes touches again
  EXPECT_EQ(tray->movingPieces.size(), 1u);
}

class RecordingGuide : public Hooks::ITrayGuide {
 public:
  bool CheckNeedNewbeeStep(Hooks::NewbeeStep) override { return true; }
  void StartNewbeeStep(const Hooks::NewbeeStepData& data) override {
    calls.push_back("start");
    started = data;
  }
  void StopNewbeeStep(Hooks::NewbeeStep) override { calls.push_back("stop"); }
  void FinishNewbeeStep(Hooks::NewbeeStep) override { calls.push_back("finish"); }
  std::vector<std::string> calls;
  Hooks::NewbeeStepData started;
};

TEST_F(TrayTest, PendingFirstPlayStepPutsDemoPiecesSecondAndThird) {
  auto guide = std::make_shared<RecordingGuide>();
  tray->hooks.guide = guide;
  Fill();
  const std::vector<PuzzlePiece*> slots = Slots();
  EXPECT_EQ(slots[1]->Cell(), (engine::Vector2Int{0, 0}));
  EXPECT_EQ(slots[2]->Cell(), (engine::Vector2Int{1, 0}));
  ASSERT_EQ(guide->calls, (std::vector<std::string>{"start"}));
  EXPECT_EQ(guide->started.step, Hooks::NewbeeStep::Newbee_FirstPlay);
  ASSERT_EQ(guide->started.stepObjects.size(), 2u);
  EXPECT_EQ(guide->started.stepPositions[0], board->GetPiecesPositionByIndexPos(0, 0));
  EXPECT_EQ(guide->started.stepPositions[1], board->GetPiecesPositionByIndexPos(1, 0));
  EXPECT_FLOAT_EQ(guide->started.stepScales.x, 2.0f);
  for (const auto& copy : guide->started.stepObjects) {
    ASSERT_TRUE(copy.IsAlive());
    EXPECT_FALSE(copy.Get()->GetComponent<PuzzlePiece>()->PointerEventsEnabled());
  }
  Press(0, {SlotX(0), kDefY});  // every touch of the tray ends the step
  EXPECT_EQ(guide->calls, (std::vector<std::string>{"start", "stop", "finish"}));
}

TEST_F(TrayTest, OverscrollCorrectionEasesBackToTheEnd) {
  Fill();
  scrollRect->inertia = true;
  scrollRect->SetHorizontalNormalizedPosition(1.25f);
  tray->SmoothClampScroll(0.25f);
  EXPECT_FALSE(scrollRect->inertia);
  Frames(20);
  EXPECT_NEAR(scrollRect->HorizontalNormalizedPosition(), 1.0f, 1e-4f);
  EXPECT_TRUE(scrollRect->inertia);
  EXPECT_FALSE(tray->_scrollTween.IsActive());
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
