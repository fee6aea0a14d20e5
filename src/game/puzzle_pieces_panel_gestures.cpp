// The tray's gestures: lifting a piece in its slot, handing it to the board, every release, and
// the gap animations of the row.
#include "game/puzzle_pieces_panel.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/tween_shortcuts.h"
#include "game/tray_row_layout.h"
#include "puzzle/board/puzzle_piece_cluster.h"
#include "puzzle/board/puzzle_settings_table.h"
#include "puzzle/input/board_camera.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// Gives null for a null object and for one whose transform is not a RectTransform, so callers can
// pass any child and test the result once.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go != nullptr ? dynamic_cast<engine::RectTransform*>(go->GetTransform()) : nullptr;
}

}  // namespace

// --- gestures ---

bool PuzzlePiecesPanel::PointerIsDown(const engine::PointerEventData& eventData) {
  // A release (or cancel) clears both; a destroyed target leaves dead handles.
  return eventData.pointerPress.IsAlive() || eventData.pointerDrag.IsAlive();
}

// A record whose finger has gone does not count, so the answer is right even before
// EndStaleGestures has removed it.
bool PuzzlePiecesPanel::HasMoveingPiece() const {
  for (const Record& r : movingPieces) {
    if (r->eventData != nullptr && PointerIsDown(*r->eventData)) return true;
  }
  return false;
}

PuzzlePiecesPanel::Record PuzzlePiecesPanel::FindMovingPieceData(
    const engine::PointerEventData& eventData) const {
  // Matching is by the address of the event object, so press, drag and release must arrive with
  // the same object to find their record.
  for (const Record& r : movingPieces) {
    if (r->eventData.get() == &eventData) return r;
  }
  return nullptr;
}

void PuzzlePiecesPanel::StopAndFinishGuide() {
  if (hooks.guide == nullptr) return;
  hooks.guide->StopNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
  hooks.guide->FinishNewbeeStep(Hooks::NewbeeStep::Newbee_FirstPlay);
}

void PuzzlePiecesPanel::EventTrigger_OnPointerDown(engine::PointerEventData& eventData) {
  // Any touch on the tray ends the guide step, even one that hits no piece or comes while another
  // gesture is tracked.
  StopAndFinishGuide();
  // Has to come before the empty test: a gesture that lost its finger would otherwise make this
  // touch do nothing.
  EndStaleGestures();
  if (!movingPieces.empty()) return;
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return;
  engine::GameObject* rowObject = row->GetGameObject();
  // Pieces are tried in sibling order and the first whose area contains the point is taken, so
  // where touch areas overlap the earlier slot wins. Pieces switched off by the culling are passed
  // over.
  for (int i = 0; i < rowObject->ChildCount(); ++i) {
    engine::GameObject* child = rowObject->GetChild(i);
    if (!child->ActiveInHierarchy()) continue;
    PuzzlePiece* piece = child->GetComponent<PuzzlePiece>();
    if (piece == nullptr) continue;
    const bool tracked =
        std::any_of(movingPieces.begin(), movingPieces.end(),
                    [piece](const Record& r) { return r->puzzlePiece.Get() == piece; });
    if (tracked) continue;
    engine::RectTransform* area = nullptr;
    if (engine::Graphic* graphic = piece->touchArea.Get()) area = RectOf(graphic->GetGameObject());
    // A piece without a usable touch area is hit by its whole rectangle.
    if (area == nullptr) area = RectOf(child);
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(area, eventData.position))
      continue;
    CreateMovingPieceData(eventData, piece);
    return;
  }
}

void PuzzlePiecesPanel::OnPiecePointerDown(engine::PointerEventData& eventData,
                                           PuzzlePiece* piece) {
  // A piece in a cluster gets no record; OnPiecePointerUp handles its release without one.
  if (piece == nullptr || piece->Cluster != nullptr) return;
  if (auto* interaction = piece->GetComponent<PuzzlePieceInteraction>()) {
    // The offset lock is on for a press outside the tray and off for one inside. ReturnToSlot and
    // OnPieceDrop clear it when the gesture ends.
    interaction->lockPosOffset = !engine::RectTransformUtility::RectangleContainsScreenPoint(
        rectTransform_.Get(), eventData.position);
  }
  CreateMovingPieceData(eventData, piece);
}

void PuzzlePiecesPanel::CreateMovingPieceData(engine::PointerEventData& eventData,
                                              PuzzlePiece* piece) {
  // A piece has at most one record: a second finger on the same piece is ignored and the first
  // keeps the gesture.
  for (const Record& r : movingPieces) {
    if (r->puzzlePiece.Get() == piece) return;
  }
  auto* interaction = piece->GetComponent<PuzzlePieceInteraction>();
  auto record = std::make_shared<MovingPieceData>();
  record->puzzlePiece = piece->HandleOf<PuzzlePiece>();
  // The record shares ownership of the event, so its address stays a valid key and its press state
  // can still be read after the input side lets go of it. This needs an event already held by a
  // shared_ptr.
  record->eventData = eventData.shared_from_this();
  if (interaction != nullptr)
    record->puzzlePieceInteraction = interaction->HandleOf<PuzzlePieceInteraction>();
  // State None means the press began on a piece resting in the row; any other state starts the
  // gesture as already carried.
  record->inPiecePanel = piece->State == PuzzlePieceState::None;
  record->isLockDragDown = true;
  // For a tray piece at index 4 the placeholder takes 4 and pushes the piece to 5, so the place is
  // still marked after the piece gets another parent. It stays inactive and carries no
  // PuzzlePiece, so layout and culling pass over it.
  if (PuzzlePiecesPanelPlaceholder* placeholder = AddPlaceholder(pieceSize)) {
    placeholder->GetGameObject()->SetActive(false);
    placeholder->GetGameObject()->SetSiblingIndex(piece->GetGameObject()->GetSiblingIndex());
    record->placeholder = placeholder->HandleOf<PuzzlePiecesPanelPlaceholder>();
  }
  movingPieces.push_back(record);
  if (interaction != nullptr) interaction->SetPosOffest(eventData.position);

  // From here on there is just reporting, and it is skipped without analytics. Anything the
  // gesture itself needs must be set above this return.
  if (hooks.analytics == nullptr) return;
  Puzzle* board = puzzle.Get();
  const int columns = board != nullptr && board->PuzzleData ? board->PuzzleData->columns : 0;
  const std::string puzzleId =
      board != nullptr && board->PuzzleData ? board->PuzzleData->puzzleId : std::string();
  const int count = board != nullptr ? board->GetPiecesCount() : 0;
  const int index = piece->indexY + columns * piece->indexX;
  if (piece->State == PuzzlePieceState::Overlay)
    hooks.analytics->LogEventPieceDragFromBoard(puzzleId, count, index);
  else if (piece->State == PuzzlePieceState::None)
    hooks.analytics->LogEventPieceDragFromBottom(puzzleId, count, index);
}

PuzzlePiecesPanelPlaceholder* PuzzlePiecesPanel::AddPlaceholder(float size) {
  engine::RectTransform* row = piecesParent.Get();
  if (row == nullptr) return nullptr;
  engine::GameObject* go =
      engine::GameObject::CreateWith<engine::RectTransform>("placeholder", row->GetGameObject());
  go->GetTransform()->SetLocalScale(engine::Vector3::One());
  auto* placeholder = go->AddComponent<PuzzlePiecesPanelPlaceholder>();
  placeholder->SetSize(size);
  return placeholder;
}

// Pass a copy of the record, as the callers do, and not a reference into movingPieces: the erase
// moves the vector's elements while it compares them with this argument.
void PuzzlePiecesPanel::RemoveMovingPieceData(const Record& record) {
  if (record == nullptr) return;
  if (PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get())
    engine::Destroy(placeholder->GetGameObject());
  std::erase(movingPieces, record);
}

void PuzzlePiecesPanel::EventTrigger_OnDrag(engine::PointerEventData& eventData) {
  if (movingPieces.empty()) return;
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  // Also reached when the piece was created without an interaction: its record lasts until the
  // first drag.
  if (piece == nullptr || interaction == nullptr) {
    RemoveMovingPieceData(record);
    return;
  }
  // With the press at y 300, a finger at 280 gives 20 and is ignored. At 300 or above the lock
  // opens, and it stays open for the rest of the gesture, so a later move down to 250 does move
  // the piece.
  if (record->isLockDragDown && eventData.pressPosition.y - eventData.position.y > 0.0f) return;
  record->isLockDragDown = false;

  const engine::Vector3 world = BoardCamera::ScreenToWorldPoint(eventData.position);
  // The piece gets just the height of the finger, which is why ReturnToSlot has no x to restore.
  interaction->MoveInPieceList(world.y);
  if (!record->inPiecePanel) return;
  // Half the side is taken off the centre in world units: a side of 200 at a world scale of 0.01
  // with the centre at 3.0 puts the edge at 2.0. The unscaled side is right here because the lossy
  // scale already holds the slot scale; pieceSize would apply it twice.
  const float lowerEdge =
      piece->WorldPosition().y - pieceRectSize_ / 2.0f * piece->GetTransform()->LossyScale().y;
  if (lowerEdge > parentWorldCorners[2].y)
    HandToBoard(record, piece, interaction, eventData, world);
}

void PuzzlePiecesPanel::HandToBoard(const Record& record, PuzzlePiece* piece,
                                    PuzzlePieceInteraction* interaction,
                                    engine::PointerEventData& eventData, engine::Vector3 world) {
  // The piece leaves the row before the gap animation is built, so the pieces that remain are the
  // ones that close up.
  if (engine::RectTransform* moving = movingPiecesParent.Get())
    piece->GetGameObject()->SetParent(moving->GetGameObject(), true);
  // Trigger on, pointer taken, follow started, and the rest of the press routed to the piece.
  interaction->TakeOverPointer(eventData);
  interaction->isDragging = true;
  interaction->dragTargetWorldPos = world;
  if (PuzzlePanel* viewport = puzzlePanel.Get())
    piece->DoScaleTween(viewport->GetTransform()->LocalScale(), nullptr);
  interaction->SetPosOffsetEnable(true);

  PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get();
  // The placeholder still sits in the row and gives the gap's index; the piece's own index now
  // counts among the children of another parent.
  const int index = placeholder != nullptr ? placeholder->GetGameObject()->GetSiblingIndex()
                                           : piece->GetGameObject()->GetSiblingIndex();
  // The one index serves as sibling index and as slot, which relies on the children before it all
  // being pieces. The pointer was handed over above, before this call, which may switch off the
  // tray's trigger.
  AnimateListReorder(piece, index, index, false);
  if (engine::ScrollRect* scroll = scorllRect.Get()) scroll->StopMovement();
  SmoothClampScroll(animTime);
  // From now on tray drags stop before the hand-over test, ApplySlotScale leaves the piece's scale
  // alone, and EndGesture ends it with a full drop.
  record->inPiecePanel = false;
}

void PuzzlePiecesPanel::EventTrigger_OnPointerUp(engine::PointerEventData& eventData) {
  if (movingPieces.empty()) return;
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  if (piece == nullptr) {
    // Nothing left to put back, but the finger is gone: the gesture must not outlive it.
    RemoveMovingPieceData(record);
    return;
  }
  ReturnToSlot(record, piece, record->puzzlePieceInteraction.Get());
}

void PuzzlePiecesPanel::ReturnToSlot(const Record& record, PuzzlePiece* piece,
                                     PuzzlePieceInteraction* interaction) {
  // The piece kept its place in the row, so its height is all that moves and no neighbour needs to
  // shift.
  if (engine::RectTransform* rt = RectOf(piece->GetGameObject()))
    engine::tween::DOAnchorPosY(*rt, defY, animTime);
  if (interaction != nullptr) {
    interaction->lockPosOffset = false;
    interaction->SetPosOffsetEnable(false);
  }
  RemoveMovingPieceData(record);
}

void PuzzlePiecesPanel::OnPieceDrag(engine::PointerEventData& /*eventData*/, PuzzlePiece* piece) {
  if (piece == nullptr || piece->Cluster != nullptr) return;
  engine::RectTransform* moving = movingPiecesParent.Get();
  if (moving == nullptr) return;
  engine::GameObject* go = piece->GetGameObject();
  // The parent changes on the first drag event and the test skips the later ones.
  if (go->Parent() != moving->GetGameObject()) go->SetParent(moving->GetGameObject(), true);
}

void PuzzlePiecesPanel::OnPiecePointerUp(engine::PointerEventData& eventData, PuzzlePiece* piece) {
  if (piece == nullptr) return;
  // A cluster never goes back into the row, even when released over the tray: the board checks it
  // where it lies, and without a match it is moved to the bounds.
  if (piece->Cluster != nullptr) {
    if (Puzzle* board = puzzle.Get(); board != nullptr && !board->CheckPuzzlePiece(*piece))
      piece->CheckAndMoveToBounds();
    return;
  }
  OnPieceDrop(eventData);
}

bool PuzzlePiecesPanel::IsInsideTray(engine::Vector3 world) const {
  // Corners 0 and 2 are the bottom left and top right. A point exactly on an edge counts as
  // inside.
  const engine::Vector3& bl = parentWorldCorners[0];
  const engine::Vector3& tr = parentWorldCorners[2];
  return world.x >= bl.x && world.x <= tr.x && world.y >= bl.y && world.y <= tr.y;
}

void PuzzlePiecesPanel::OnPieceDrop(engine::PointerEventData& eventData) {
  const Record record = FindMovingPieceData(eventData);
  if (record == nullptr) return;
  PuzzlePiece* piece = record->puzzlePiece.Get();
  PuzzlePieceInteraction* interaction = record->puzzlePieceInteraction.Get();
  // A release with no active pointer behind it is not judged as a drop; just the record and its
  // placeholder go.
  if (piece == nullptr || interaction == nullptr || !interaction->HasActivePointerEvent()) {
    RemoveMovingPieceData(record);
    return;
  }
  engine::GameObject* go = piece->GetGameObject();
  // The drop is judged by the piece's position, not the finger's, and the two can differ by the
  // drag offset.
  const engine::Vector3 world = piece->WorldPosition();
  engine::RectTransform* row = piecesParent.Get();
  PuzzlePiecesPanelPlaceholder* placeholder = record->placeholder.Get();

  if (row != nullptr && IsInsideTray(world)) {
    engine::GameObject* rowObject = row->GetGameObject();
    const engine::GameObject* own = placeholder != nullptr ? placeholder->GetGameObject() : nullptr;
    std::vector<TrayRowChild> children;
    children.reserve(static_cast<size_t>(rowObject->ChildCount()));
    // Every child is listed, inactive ones and placeholders too, so a position in children equals
    // a sibling index. The kinds let the insertion point count slots apart from indices, as
    // placeholders take an index but no slot.
    for (int i = 0; i < rowObject->ChildCount(); ++i) {
      engine::GameObject* child = rowObject->GetChild(i);
      using Kind = TrayRowChild::Kind;
      const Kind kind = child == own  ? Kind::OwnPlaceholder
                        : child == go ? Kind::Dropped
                                      : Kind::Other;
      children.push_back({child->GetTransform()->Position().x, kind});
    }
    const TrayInsertion at = TrayInsertionPoint(children, world.x);
    const int index = at.siblingIndex;
    const int slot = at.slot;
    go->SetParent(rowObject, true);
    // The index counts within the new parent, so the piece must join the row first.
    go->SetSiblingIndex(index);
    if (engine::RectTransform* rt = RectOf(go)) {
      engine::tween::DOAnchorPos(*rt, {SlotCentreX(slot), defY}, animTime)
          .SetEase(engine::tween::Ease::OutQuad);
    }
    piece->DoScaleTween(SlotScaleVector(), nullptr);
    AnimateListReorder(piece, index, slot, true);
    // State None makes the next press start inside the slot again, and with its pointer events off
    // the piece is once more reached through the tray's trigger.
    piece->State = PuzzlePieceState::None;
    piece->SetPointerEventsEnabled(false);
  } else {
    if (Puzzle* board = puzzle.Get(); board != nullptr && board->RectTransform() != nullptr)
      go->SetParent(board->RectTransform()->GetGameObject(), true);
    const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
    const engine::Handle<PuzzlePiece> pieceHandle = piece->HandleOf<PuzzlePiece>();
    // The check runs when the scale tween ends, which may be after the panel or the piece has been
    // destroyed, so both are looked up through handles.
    auto dropCheck = [self, pieceHandle] {
      PuzzlePiecesPanel* s = self.Get();
      PuzzlePiece* p = pieceHandle.Get();
      if (s != nullptr && p != nullptr) s->OnDropInPuzzlePanel(p);
    };
    // The finger was released outside the tray before the hand-over, so the gap left in the row
    // has not been closed yet and is closed here.
    if (record->inPiecePanel) {
      piece->DoScaleTween(engine::Vector3::One(), dropCheck);
      int j = go->GetSiblingIndex();
      if (placeholder != nullptr) {
        placeholder->GetGameObject()->SetActive(false);
        j = placeholder->GetGameObject()->GetSiblingIndex();
      }
      record->inPiecePanel = false;
      AnimateListReorder(piece, j, j, false);
    } else if (piece->IsScaleTweening()) {
      // The tween begun at the hand-over is still running; the new one takes the piece to full
      // scale and the board judges it there. With no tween running the check runs at once.
      piece->DoScaleTween(engine::Vector3::One(), dropCheck);
    } else {
      OnDropInPuzzlePanel(piece);
    }
  }
  interaction->lockPosOffset = false;
  interaction->SetPosOffsetEnable(false);
  RemoveMovingPieceData(record);
}

void PuzzlePiecesPanel::OnDropInPuzzlePanel(PuzzlePiece* piece) {
  // The state changes before the check, so the board sees a piece that lies on it and not one from
  // the tray.
  piece->State = PuzzlePieceState::Overlay;
  Puzzle* board = puzzle.Get();
  if (board != nullptr && !board->CheckPuzzlePiece(*piece)) piece->CheckAndMoveToBounds();
}

// --- gap animation ---

void PuzzlePiecesPanel::AnimateListReorder(PuzzlePiece* droppedPiece, int targetIndex,
                                           int targetActiveIndex, bool isMoveIn) {
  // The sequence that replaces a running one also takes over its closing duties, the final layout
  // and switching the trigger back on, so every path below has to end in OnComplete.
  if (listSequence.IsActive()) listSequence.Kill(false);
  listSequence = engine::tween::NewSequence();
  engine::RectTransform* row = piecesParent.Get();
  std::vector<engine::RectTransform*> moved;
  std::vector<int> slots;
  if (row != nullptr) {
    engine::GameObject* rowObject = row->GetGameObject();
    const engine::Vector2 edges = ViewportEdgesInRow();
    const float left = edges.x;
    const float right = edges.y;
    const float width = row->GetRect().width;
    const float ps = pieceSize;
    const float step = pieceSize + pieceGap;
    const engine::GameObject* dropped =
        droppedPiece != nullptr ? droppedPiece->GetGameObject() : nullptr;
    auto movable = [dropped](engine::GameObject* child) {
      return child != dropped && child->GetComponent<PuzzlePiece>() != nullptr;
    };
    // The left edge of the target slot. It advances by one pitch per piece and not per child, so
    // placeholders add no distance.
    float x = leftPadding + step * static_cast<float>(targetActiveIndex);
    const int count = rowObject->ChildCount();
    // With pieceSize 100, gap 10 and padding 20, ten slots make a row of 1130. A view from 730 to
    // 1130 passes both tests. For a gap at 6, the placeholder there is skipped, piece 5 slides to
    // slot 6 and piece 4 to slot 5, and the walk stops once x falls below 530.
    if (left >= ps && right >= width - ps - pieceGap && !isMoveIn) {
      // The view shows the end of the row but not its start: the pieces left of the gap close it.
      for (int i = std::min(targetIndex, count - 1); i >= 0 && x >= left - 2.0f * ps; --i) {
        engine::GameObject* child = rowObject->GetChild(i);
        if (!movable(child)) continue;
        if (x - ps <= right + 2.0f * ps) {
          slots.push_back(targetActiveIndex - static_cast<int>(moved.size()));
          moved.push_back(RectOf(child));
        }
        x -= step;
      }
    } else {
      // Here the pieces right of the target move. When a piece leaves slot 2, the next one takes
      // slot 2; when one is dropped into slot 2, the next goes to slot 3 to make room. The walk
      // ends two piece sizes past the view.
      for (int i = std::max(targetIndex, 0); x <= right + 2.0f * ps && i < count; ++i) {
        engine::GameObject* child = rowObject->GetChild(i);
        if (!movable(child)) continue;
        if (x + ps >= left - 2.0f * ps) {
          slots.push_back(targetActiveIndex + static_cast<int>(moved.size()) + (isMoveIn ? 1 : 0));
          moved.push_back(RectOf(child));
        }
        x += step;
      }
    }
  }
  bool any = false;
  for (size_t k = 0; k < moved.size(); ++k) {
    if (moved[k] == nullptr) continue;
    listSequence.Join(engine::tween::DOAnchorPos(*moved[k], {SlotCentreX(slots[k]), defY}, animTime)
                          .SetEase(engine::tween::Ease::OutQuad));
    any = true;
  }
  if (any) {
    // Touches wait while slots are in motion, as a piece lifted now would be tweened by this
    // sequence at the same time.
    if (engine::EventTrigger* trigger = entryTigger.Get()) trigger->SetEnabled(false);
  } else {
    // With nothing to move, the empty interval still delays the layout until the dropped piece's
    // own tween of the same length is done.
    listSequence.AppendInterval(animTime);
  }
  const engine::Handle<PuzzlePiecesPanel> self = HandleOf<PuzzlePiecesPanel>();
  listSequence.OnComplete([self] {
    PuzzlePiecesPanel* s = self.Get();
    if (s == nullptr) return;
    // Places the slots the animation left out because they were outside the view, and fits the
    // row's width to the new number of pieces.
    s->UpdatePiecesLayout();
    s->listSequence = {};
    if (engine::EventTrigger* trigger = s->entryTigger.Get()) trigger->SetEnabled(true);
  });
}

}  // namespace Veltrane::TesselonEngine::Gameplay
