/*
 * Fills the tray's row with the loose pieces in a set order, gives each a slot, and keeps slot
 * scale, visibility and scroll position in step with the window and the board. Initialize sorts,
 * parents, scales and lays out in that order, since the layout reads the slot size set just before
 * it. From then on OnFrame ends lost gestures and RefreshCorners measures again, calling the
 * scale, layout and culling passes when a measure has changed. Sibling order in the row decides
 * which piece has which slot, and the gesture code shares it along with movingPieces, pieceSize
 * and the stored corners.
 */
#include "game/puzzle_pieces_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/tray_row_layout.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/input/board_camera.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// A grid corner lies at an end of both its row and its column. With rows and columns at 0, as when
// the board has no data, the far ends come out as -1 and just the piece at (0,0) passes.
bool IsGridCorner(const PuzzlePiece* p, int rows, int columns) {
  const bool atColumnEnd = p->indexX == 0 || p->indexX == columns - 1;
  const bool atRowEnd = p->indexY == 0 || p->indexY == rows - 1;
  return atColumnEnd && atRowEnd;
}

}  // namespace

// --- set-up ---

void PuzzlePiecesPanel::OnCreated() {
  Menu::MenuWidget::OnCreated();
  // Taken first because the corner measurement at the end of this method reads the tray's
  // rectangle through this handle.
  if (auto* rt = GetRectTransform()) rectTransform_ = rt->HandleOf<engine::RectTransform>();
  movingPieces.clear();
  if (Puzzle* board = puzzle.Get()) {
    Subscriptions() += board->OnPuzzlePieceCreated.Connect(
        [this](PuzzlePiece* piece) { OnPuzzlePieceCreated(piece); });
    Subscriptions() += board->OnPuzzleClearedValues.Connect([this] { OnPuzzleClearedValue(); });
  }
  if (PuzzlePanel* viewport = puzzlePanel.Get()) {
    Subscriptions() +=
        viewport->OnScaleUpdate.Connect([this](float scale) { OnPuzzlePanelScaleUpdated(scale); });
  }
  if (engine::RectTransform* rt = rectTransform_.Get()) parentWorldCorners = rt->GetWorldCorners();
}

void PuzzlePiecesPanel::OnStarted() {
  engine::ScrollRect* scroll = scorllRect.Get();
  if (scroll == nullptr) return;
  // Culling runs again on scroll movement, so a piece switched off outside the view comes back
  // before it reaches the edge.
  Subscriptions() +=
      scroll->onValueChanged.Connect([this](engine::Vector2) { UpdateShowPieces(); });
  if (engine::RectTransform* viewport = scroll->Viewport())
    viewportCorners = viewport->GetWorldCorners();
}

void PuzzlePiecesPanel::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  auto* interaction = piece->GetComponent<PuzzlePieceInteraction>();
  if (interaction == nullptr) return;
  Subscriptions() += interaction->OnPiecePointerDown.Connect(
      [this](engine::PointerEventData& e, PuzzlePiece* p) { OnPiecePointerDown(e, p); });
  Subscriptions() += interaction->OnPieceDrag.Connect(
      [this](engine::PointerEventData& e, PuzzlePiece* p) { OnPieceDrag(e, p); });
  Subscriptions() += interaction->OnPiecePointerUp.Connect(
      [this](engine::PointerEventData& e, PuzzlePiece* p) { OnPiecePointerUp(e, p); });
  interaction->triggerDropEvents = false;
}

// --- filling ---

std::vector<PuzzlePiece*> PuzzlePiecesPanel::SortPiece(const std::vector<PuzzlePiece*>& trayPieces,
                                                       int rows, int columns, bool newbeePending) {
  // The lists fill in arrival order and are drained from the front, so pieces of one kind keep
  // their relative order. The corner test has to come first, since a grid corner with isCorner set
  // would otherwise land in border.
  std::vector<PuzzlePiece*> corners, border, inner;
  for (PuzzlePiece* p : trayPieces) {
    if (IsGridCorner(p, rows, columns))
      corners.push_back(p);
    else if (p->isCorner)
      border.push_back(p);
    else
      inner.push_back(p);
  }
  size_t a = 0, b = 0, c = 0;
  auto take = [](std::vector<PuzzlePiece*>& list, size_t& at, std::vector<PuzzlePiece*>& out) {
    if (at >= list.size()) return false;
    out.push_back(list[at++]);
    return true;
  };
  std::vector<PuzzlePiece*> result;
  result.reserve(trayPieces.size());
  // Each turn deals up to five pieces. With 4 corners, 2 border and 6 inner pieces the turns give
  // C C C I I, then C B B I I, then I I. The loop ends because every piece sits in one of the
  // lists, so a turn that starts with pieces left places at least one.
  while (result.size() < trayPieces.size()) {
    size_t group = 0;
    for (; group < 3; ++group) {
      // When both edge lists run dry, the break leaves group where it stands and the second loop
      // fills the turn up to five.
      if (!take(corners, a, result) && !take(border, b, result)) break;
    }
    for (; group < 5; ++group) {
      // Once the inner pieces run out, edge pieces take their places, so a tray of border pieces
      // alone still gets full turns.
      if (!take(inner, c, result) && !take(corners, a, result) && !take(border, b, result)) break;
    }
  }

  if (newbeePending) {
    PuzzlePiece* first = nullptr;
    PuzzlePiece* second = nullptr;
    for (PuzzlePiece* p : result) {
      if (first == nullptr && p->indexX == 0 && p->indexY == 0) first = p;
      if (second == nullptr && p->indexX == 1 && p->indexY == 0) second = p;
    }
    // Both pieces leave the list before either goes back, so positions 1 and 2 are counted without
    // them. A piece that is not in the tray is null here, and erasing null removes nothing because
    // Initialize filters nulls out.
    std::erase(result, first);
    std::erase(result, second);
    auto put = [&result](PuzzlePiece* p, size_t at) {
      if (p == nullptr) return;
      // The position is cut to the list's length: with (0,0) as the one piece in the tray, result
      // is empty here and min(1, 0) puts it at 0.
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(std::min(at, result.size())), p);
    };
    put(first, 1);
    put(second, 2);
  }
  return result;
}

void PuzzlePiecesPanel::Initialize(const std::vector<PuzzlePiece*>& pieces) {
  if (engine::EventTrigger* trigger = entryTigger.Get()) trigger->SetEnabled(true);
  GetGameObject()->SetActive(false);

  Puzzle* board = puzzle.Get();
  const int rows = board != nullptr && board->PuzzleData ? board->PuzzleData->rows : 0;
  const int columns = board != nullptr && board->PuzzleData ? board->PuzzleData->columns : 0;
  const bool newbeePending = hooks.guide != nullptr &&
                             hooks.guide->CheckNeedNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);

  std::vector<PuzzlePiece*> trayPieces;
  for (PuzzlePiece* p : pieces) {
    // State None marks a tray piece; pieces in other states keep their parent and place. The null
    // test lets SortPiece read each entry unchecked.
    if (p != nullptr && p->State == PuzzlePieceState::None) trayPieces.push_back(p);
  }
  trayPieces = SortPiece(trayPieces, rows, columns, newbeePending);

  engine::RectTransform* row = piecesParent.Get();
  if (row != nullptr) {
    // Moving each piece to the end in turn makes the sibling order equal the sorted order. Pointer
    // events go off because a resting piece is found by the hit test in
    // EventTrigger_OnPointerDown, not by its own handler.
    for (PuzzlePiece* p : trayPieces) {
      engine::GameObject* go = p->GetGameObject();
      go->SetParent(row->GetGameObject(), false);
      go->SetAsLastSibling();
      p->SetPointerEventsEnabled(false);
    }
  }
  GetGameObject()->SetActive(true);

  // An empty game has no slot size; the row keeps its last one.
  if (!pieces.empty() && pieces.front() != nullptr) {
    // Read from the full list and not from trayPieces, so the side is known even when no piece is
    // left for the tray.
    if (engine::RectTransform* rt = RectOf(pieces.front()->GetGameObject()))
      pieceRectSize_ = rt->GetRect().width;
  }
  // The centre height uses the unscaled side, so it stays put when the slot scale changes: a
  // topPadding of 20 and a side of 200 give 120.
  defY = topPadding + pieceRectSize_ / 2.0f;
  ApplySlotScale(SlotScale());

  // The scroll goes to the start before the layout, which reads the position to decide whether the
  // view must be held at the row's end.
  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
  UpdatePiecesLayout();

  if (!newbeePending || row == nullptr || board == nullptr) return;
  PuzzlePiece* demo[2] = {nullptr, nullptr};
  for (PuzzlePiece* p : trayPieces) {
    if (demo[0] == nullptr && p->indexX == 0 && p->indexY == 0) demo[0] = p;
    if (demo[1] == nullptr && p->indexX == 1 && p->indexY == 0) demo[1] = p;
  }
  // The guide step needs both demo pieces, so it does not start when either is missing from the
  // tray.
  if (demo[0] == nullptr || demo[1] == nullptr) return;
  Hooks::NewbeeStepData data;
  data.step = Hooks::NewbeeStep::Newbee_FirstPlay;
  for (PuzzlePiece* original : demo) {
    engine::GameObject* copy =
        engine::Instantiate(*original->GetGameObject(), row->GetGameObject());
    // A failed copy adds to neither list, so stepObjects and stepPositions stay matched entry by
    // entry.
    if (copy == nullptr) continue;
    if (auto* copyPiece = copy->GetComponent<PuzzlePiece>()) {
      copyPiece->ReConfigureTexture(original->maskRect);
      copyPiece->SetPointerEventsEnabled(false);
    }
    data.stepObjects.push_back(copy->GetHandle());
    data.stepPositions.push_back(
        board->GetPiecesPositionByIndexPos(original->indexX, original->indexY));
  }
  data.stepTrans = GetTransform()->HandleOf<engine::Transform>();
  if (PuzzlePanel* viewport = puzzlePanel.Get())
    data.stepScales = viewport->GetTransform()->LocalScale();
  // The guide cannot be null here, since newbeePending is true just when it exists and asked for
  // the step.
  hooks.guide->StartNewbeeStep(data);
}

// --- geometry, layout and culling ---

float PuzzlePiecesPanel::SlotCentreX(int slot) const {
  return TrayRowGeometry{pieceSize, pieceGap, leftPadding}.SlotCentreX(slot);
}

float PuzzlePiecesPanel::ContentWidth(int slots) const {
  return TrayRowGeometry{pieceSize, pieceGap, leftPadding}.ContentWidth(slots);
}

void PuzzlePiecesPanel::UpdatePiecesLayout() {
  engine::RectTransform* row = piecesParent.Get();
  engine::ScrollRect* scroll = scorllRect.Get();
  if (row == nullptr) return;
  // Both values are read before the row is resized, because a new width can change the normalized
  // scroll position; the checks at the end compare before and after.
  const float x0 = row->AnchoredPosition().x;
  const float p0 = scroll != nullptr ? scroll->HorizontalNormalizedPosition() : 0.0f;

  engine::GameObject* rowObject = row->GetGameObject();
  int slots = 0;
  // Pieces that are switched off still count and keep their slot number, so culling never shifts
  // the pieces after them.
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (child->GetComponent<PuzzlePiece>() == nullptr) continue;
    if (engine::RectTransform* rt = RectOf(child))
      rt->SetAnchoredPosition({SlotCentreX(slots), defY});
    ++slots;
  }

  engine::RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  const float viewWidth = viewport != nullptr ? viewport->GetRect().width : 0.0f;
  const float width = ContentWidth(slots);
  const float minimum = viewWidth + leftPadding;
  // With a view of 800 and a leftPadding of 20 the minimum is 820: a row that needs 600 shrinks to
  // 820 if it was wider and is otherwise left alone.
  if (width < minimum) {
    // With few pieces left the row keeps at least the view's width once it was wider.
    if (row->GetRect().width > minimum)
      row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, minimum);
    return;
  }
  row->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  if (scroll == nullptr) return;
  // A row already past its end is cut back to 1. In the other case it moves right by one slot
  // pitch, the width a lifted piece takes with it: at a pitch of 110, an x0 of -500 becomes -390.
  // This matches AnimateListReorder closing a gap from the left: a piece it slid to slot 6 is
  // renumbered 5 here and stays at the same place on screen.
  if (p0 > 1.0f) {
    if (scroll->HorizontalNormalizedPosition() > 1.0f)
      scroll->SetHorizontalNormalizedPosition(1.0f);
  } else if (p0 < 1.0f && scroll->HorizontalNormalizedPosition() > 1.0f) {
    // The row shrank while the view showed its end: stay at the end.
    row->SetAnchoredPosition({x0 + pieceSize + pieceGap, row->AnchoredPosition().y});
  }
}

// The result is a pair of x values, the left edge in x and the right edge in y. Converting through
// the row's transform takes in its scroll offset, so the edges change as the row moves.
engine::Vector2 PuzzlePiecesPanel::ViewportEdgesInRow() const {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return engine::Vector2::Zero();
  return {row->InverseTransformPoint(viewportCorners[0]).x,
          row->InverseTransformPoint(viewportCorners[2]).x};
}

void PuzzlePiecesPanel::UpdateShowPieces() {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  const engine::Vector2 edges = ViewportEdgesInRow();
  // Slots are judged by their resting centre, not by where a tween has the piece at the moment.
  // With a pieceSize of 100 and edges at 0 and 800, centres between -200 and 1000 are shown, and
  // one at exactly 1000 is not.
  const float margin = 2.0f * pieceSize;
  engine::GameObject* rowObject = row->GetGameObject();
  int slot = 0;
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (child->GetComponent<PuzzlePiece>() == nullptr) continue;
    const float x = SlotCentreX(slot++);
    const bool show = edges.x - margin < x && x < edges.y + margin;
    if (child->ActiveSelf() != show) child->SetActive(show);
  }
}

void PuzzlePiecesPanel::SmoothClampScroll(float duration) {
  // An earlier run must end before inertia is read below: it keeps inertia off while it lasts, and
  // a value read then would be stored as the one to put back.
  if (_scrollTween.IsActive()) _scrollTween.Kill(true);
  engine::ScrollRect* scroll = scorllRect.Get();
  engine::RectTransform* row = piecesParent.Get();
  if (scroll == nullptr || row == nullptr || scroll->Viewport() == nullptr) return;
  const float width = row->GetRect().width;
  const float view = scroll->Viewport()->GetRect().width;
  const float p = scroll->HorizontalNormalizedPosition();
  const float t = engine::mathf::Clamp01(p);
  // A scroll position within 0 to 1 needs no correction. Outside it, 1.08 glides to 1 and -0.05 to
  // 0, the values held in t.
  if (width < view || (p >= 0.0f && p <= 1.0f)) return;

  const bool inertia = scroll->inertia;
  scroll->StopMovement();
  scroll->SetVelocity(engine::Vector2::Zero());
  scroll->inertia = false;
  // The tween outlives this call, so its callbacks look the scroll view up through a handle each
  // time; once it is destroyed, reads give 0 and writes do nothing.
  const engine::Handle<engine::ScrollRect> scrollHandle = scroll->HandleOf<engine::ScrollRect>();
  engine::tween::Tween move = engine::tween::To<float>(
                                  [scrollHandle] {
                                    engine::ScrollRect* s = scrollHandle.Get();
                                    return s != nullptr ? s->HorizontalNormalizedPosition() : 0.0f;
                                  },
                                  [scrollHandle](float v) {
                                    if (engine::ScrollRect* s = scrollHandle.Get())
                                      s->SetHorizontalNormalizedPosition(v);
                                  },
                                  t, duration)
                                  .SetEase(engine::tween::Ease::OutQuad);
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  _scrollTween = engine::tween::NewSequence();
  _scrollTween.Append(move).OnComplete([self, scrollHandle, inertia] {
    if (engine::ScrollRect* s = scrollHandle.Get()) {
      s->SetVelocity(engine::Vector2::Zero());
      s->inertia = inertia;
    }
    if (PuzzlePiecesPanel* panel = self.Get()) panel->_scrollTween = {};
  });
}

// --- viewport, board and app events ---

void PuzzlePiecesPanel::OnPuzzlePanelScaleUpdated(float /*scale*/) {
  PuzzlePanel* viewport = puzzlePanel.Get();
  if (viewport == nullptr) return;
  // The scale comes from the panel's transform and the event's value goes unused. A tracked piece
  // whose own handler holds no pointer keeps the scale it has.
  const engine::Vector3 scale = viewport->GetTransform()->LocalScale();
  for (const Record& r : movingPieces) {
    PuzzlePieceInteraction* interaction = r->puzzlePieceInteraction.Get();
    PuzzlePiece* piece = r->puzzlePiece.Get();
    if (interaction != nullptr && piece != nullptr && interaction->HasActivePointerEvent())
      piece->GetTransform()->SetLocalScale(scale);
  }
}

void PuzzlePiecesPanel::OnPuzzleClearedValue() {
  movingPieces.clear();
}

void PuzzlePiecesPanel::OnFrame() {
  // Ended gestures drop their records first, so a piece just put back into the row is no longer
  // held out of the rescale in ApplySlotScale.
  EndStaleGestures();
  RefreshCorners();
}

float PuzzlePiecesPanel::SlotScale() const {
  const PuzzlePanel* viewport = puzzlePanel.Get();
  const float fitted = viewport != nullptr ? viewport->MiniZoom() : 0.0f;
  // A missing panel or a zoom that is not positive gives full size. Otherwise 0.3 is raised to
  // 0.5, 0.8 stays, and 1.4 is cut to 1.
  if (fitted <= 0.0f) return 1.0f;
  return engine::mathf::Clamp(fitted, kMinSlotScale, 1.0f);
}

engine::Vector3 PuzzlePiecesPanel::SlotScaleVector() const {
  return {slotScale_, slotScale_, 1.0f};
}

void PuzzlePiecesPanel::ApplySlotScale(float scale) {
  // Sets sizes but moves nothing: a side of 200 at scale 0.6 makes pieceSize 120, and the caller
  // must run UpdatePiecesLayout afterwards to space the slots by it.
  slotScale_ = scale;
  pieceSize = pieceRectSize_ * scale;
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  engine::GameObject* rowObject = row->GetGameObject();
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    auto* piece = child->GetComponent<PuzzlePiece>();
    if (piece == nullptr) continue;
    // A piece being lifted out keeps the scale its own gesture gives it.
    const bool carried = std::any_of(
        movingPieces.begin(), movingPieces.end(),
        [piece](const Record& r) { return r->puzzlePiece.Get() == piece && !r->inPiecePanel; });
    if (!carried) child->GetTransform()->SetLocalScale(SlotScaleVector());
  }
}

void PuzzlePiecesPanel::RefreshCorners() {
  // The tray and its view follow the window (a resize, a canvas slide): what was measured once
  // would cull slots and judge drops against a rectangle that is no longer there.
  if (engine::RectTransform* rt = rectTransform_.Get()) parentWorldCorners = rt->GetWorldCorners();
  engine::ScrollRect* scroll = scorllRect.Get();
  engine::RectTransform* viewport = scroll != nullptr ? scroll->Viewport() : nullptr;
  if (viewport == nullptr) return;
  const std::array<engine::Vector3, 4> corners = viewport->GetWorldCorners();
  const float width = viewport->GetRect().width;
  // Tested before the corner comparison, so a changed fit is picked up even when the view itself
  // has not moved. The size test holds this back until Initialize has measured a piece.
  if (pieceRectSize_ > 0.0f && SlotScale() != slotScale_) {
    ApplySlotScale(SlotScale());
    UpdatePiecesLayout();
  }
  // A view that only moved is culled again without a layout. viewWidth_ starts at -1, so the first
  // frame with a view lays out in full.
  if (corners == viewportCorners && width == viewWidth_) return;
  viewportCorners = corners;
  if (width != viewWidth_) {
    viewWidth_ = width;
    UpdatePiecesLayout();
  }
  UpdateShowPieces();
}

void PuzzlePiecesPanel::OnAppPaused(bool paused) {
  if (!paused) return;
  // Touches do not survive a pause: every gesture ends as if its finger had lifted.
  const std::vector<Record> all = movingPieces;
  for (const Record& r : all)
    EndGesture(r);
}

void PuzzlePiecesPanel::EndStaleGestures() {
  if (movingPieces.empty()) return;
  // The loop walks a copy because EndGesture erases from movingPieces; OnAppPaused does the same.
  const std::vector<Record> all = movingPieces;
  for (const Record& r : all) {
    if (r->eventData == nullptr || !PointerIsDown(*r->eventData)) EndGesture(r);
  }
}

void PuzzlePiecesPanel::EndGesture(const Record& record) {
  // A record in the caller's copy may have been removed by a gesture ended before it, and must not
  // be ended twice.
  if (std::find(movingPieces.begin(), movingPieces.end(), record) == movingPieces.end()) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  if (piece == nullptr || interaction == nullptr) {
    RemoveMovingPieceData(record);
    return;
  }
  engine::RectTransform* row = piecesParent.Get();
  const engine::GameObject* rowObject = row != nullptr ? row->GetGameObject() : nullptr;
  // A piece still lifted inside its slot just sinks back. The parent test matters because a piece
  // that has left the row needs the full drop instead.
  if (record->inPiecePanel && piece->GetGameObject()->Parent() == rowObject) {
    ReturnToSlot(record, piece, interaction);
    return;
  }
  // A carried piece gets the release it missed, through its own handler, so it lets go of the
  // finger and the drop runs as for any release.
  if (interaction->activePointerEvent == record->eventData && record->eventData != nullptr)
    interaction->HandlePointerUp(*record->eventData);
  // OnPieceDrop removes the record itself. A release that stops short of it, as in the cluster
  // branch of OnPiecePointerUp, leaves the record to be removed here.
  if (std::find(movingPieces.begin(), movingPieces.end(), record) != movingPieces.end())
    RemoveMovingPieceData(record);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
