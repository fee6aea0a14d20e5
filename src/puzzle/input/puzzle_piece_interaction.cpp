/*
 * A carried piece is moved by OnFrame, not by the pointer events, which record where it should go.
 * A press stores the pointer, its world point and the grab offset, and later drags refresh the
 * world point. Every frame then eases the piece toward that point less the grab and lift offsets,
 * so it keeps catching up while the finger rests. A snap to the board switches the piece's touch
 * off, and a reset switches it on again.
 */
#include "puzzle/input/puzzle_piece_interaction.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "puzzle/input/board_camera.h"
#include "puzzle/input/board_input_hooks.h"
#include "puzzle/input/smooth_damp.h"

namespace Veltrane::TesselonEngine::Gameplay {

// A copy takes the settings alone. Handles, pointer, offsets and event listeners start at their
// defaults, so a clone never shares its template's finger; OnCreated finds its own piece, board
// and trigger.
PuzzlePieceInteraction::PuzzlePieceInteraction(const PuzzlePieceInteraction& other)
    : engine::Component(other),
      triggerDropEvents(other.triggerDropEvents),
      moveDuration(other.moveDuration),
      dragSmoothTime(other.dragSmoothTime),
      worldUnitSize(other.worldUnitSize) {}

void PuzzlePieceInteraction::OnCreated() {
  engine::EventTrigger* trigger = GetComponent<engine::EventTrigger>();
  if (trigger == nullptr) trigger = GetGameObject()->AddComponent<engine::EventTrigger>();
  eventTrigger_ = trigger->HandleOf<engine::EventTrigger>();
  trigger->SetEnabled(true);
  // Entries set on the template are discarded: the piece answers exactly these three.
  trigger->ClearEntries();
  // The entries hold a handle instead of `this`, so one that fires after the component is gone
  // does nothing.
  const engine::Handle<PuzzlePieceInteraction> self = HandleOf<PuzzlePieceInteraction>();
  trigger->AddEntry(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData& e) {
    if (PuzzlePieceInteraction* s = self.Get()) s->HandlePointerDown(e);
  });
  trigger->AddEntry(engine::EventTriggerType::Drag, [self](engine::PointerEventData& e) {
    if (PuzzlePieceInteraction* s = self.Get()) s->HandleDrag(e);
  });
  trigger->AddEntry(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData& e) {
    if (PuzzlePieceInteraction* s = self.Get()) s->HandlePointerUp(e);
  });

  if (PuzzlePiece* p = GetComponent<PuzzlePiece>()) {
    piece = p->HandleOf<PuzzlePiece>();
    p->SetInteraction(this);
    Subscriptions() += p->OnSnappedToPuzzleBoard.Connect(
        [this](PuzzlePiece*, PuzzlePieceEventOrigin) { OnSnappedToPuzzleBoard(); });
    Subscriptions() +=
        p->OnPuzzlePieceReset.Connect([this](PuzzlePiece*) { OnPuzzlePieceReset(); });
  }
  if (Puzzle* board = GetComponentInParent<Puzzle>(true)) puzzle = board->HandleOf<Puzzle>();
}

void PuzzlePieceInteraction::OnDisposed() {
  if (PuzzlePiece* p = piece.Get()) {
    p->SetInteraction(nullptr);
  }
  activePointerEvent.reset();
}

void PuzzlePieceInteraction::HandlePointerDown(engine::PointerEventData& eventData) {
  // The guide hears every touch of a piece, also one that is then ignored.
  BoardInputGuideHooks::StopAndFinishFirstPlay();
  if (HasActivePointerEvent()) return;  // a second finger cannot take a carried piece
  PuzzlePiece* p = piece.Get();
  if (p == nullptr) return;

  activePointerEvent = eventData.shared_from_this();
  dragTargetWorldPos = BoardCamera::ScreenToWorldPoint(eventData.position);
  isDragging = true;
  dragVelocity = engine::Vector3::Zero();

  p->GetGameObject()->SetAsLastSibling();
  if (p->Cluster != nullptr) {
    // Walks a copy, so a change to the cluster's list cannot upset the loop. The mates land after
    // the pressed piece in sibling order.
    const std::vector<PuzzlePiece*> mates = p->Cluster->PuzzlePieces;
    for (PuzzlePiece* m : mates) {
      if (m != p) m->GetGameObject()->SetAsLastSibling();
    }
  }
  // A press at world (110, 205) on a piece at (100, 200) stores (10, 5). The follow subtracts it,
  // so the piece stays under the finger where it was grabbed instead of jumping its origin there.
  SetPosOffest(eventData.position);
  OnPiecePointerDown.Invoke(eventData, p);
}

void PuzzlePieceInteraction::HandleDrag(engine::PointerEventData& eventData) {
  if (!IsActivePointer(eventData)) return;
  dragTargetWorldPos = BoardCamera::ScreenToWorldPoint(eventData.position);
  OnPieceDrag.Invoke(eventData, piece.Get());
}

void PuzzlePieceInteraction::HandlePointerUp(engine::PointerEventData& eventData) {
  if (!IsActivePointer(eventData)) return;
  // Keep the data alive through the handlers: one of them may let go of the pointer.
  const std::shared_ptr<engine::PointerEventData> pointer = activePointerEvent;
  const engine::Handle<PuzzlePieceInteraction> self = HandleOf<PuzzlePieceInteraction>();
  // Raised while the piece still holds its pointer; the tray's drop and the viewport rely on it.
  OnPiecePointerUp.Invoke(eventData, piece.Get());
  // A listener may have destroyed this component, and its fields must not be touched then.
  if (!self.IsAlive()) return;

  puzzlePieceScreenPosOffset = engine::Vector2::Zero();
  isMovingOffset = false;
  // Cleared before the drop test below, because the board asks HasActivePointerEvent and leaves a
  // carried piece alone.
  activePointerEvent.reset();
  puzzlePiecePosOffset = engine::Vector2::Zero();
  isDragging = false;
  dragVelocity = engine::Vector3::Zero();

  if (!triggerDropEvents) return;
  PuzzlePiece* p = piece.Get();
  Puzzle* board = puzzle.Get();
  if (board == nullptr && p != nullptr) board = p->Board();
  if (p != nullptr && board != nullptr) board->CheckPuzzlePiece(*p);
}

void PuzzlePieceInteraction::TakeOverPointer(engine::PointerEventData& pointer) {
  PuzzlePiece* p = piece.Get();
  if (p != nullptr) p->SetPointerEventsEnabled(true);
  // Stored before HandOver, since drags and releases are accepted only when they bring this very
  // PointerEventData object. No grab offset is measured here: the follow uses what
  // puzzlePieceScreenPosOffset holds, which is zero after an ordinary release.
  SetActivePointerEvent(pointer.shared_from_this());
  isDragging = true;
  dragTargetWorldPos = BoardCamera::ScreenToWorldPoint(pointer.position);
  pointer.HandOver(GetGameObject());
}

void PuzzlePieceInteraction::SetPosOffsetEnable(bool enable) {
  if (lockPosOffset) return;
  puzzlePiecePosOffset = engine::Vector2::Zero();
  startPosOffset = engine::Vector2::Zero();
  // OnFrame subtracts this offset, so a negative y raises the piece: at worldUnitSize 1 it ends
  // 0.7 units above the grab point.
  targetPosOffset =
      enable ? engine::Vector2{0.0f, -kLiftDistance * worldUnitSize} : engine::Vector2::Zero();
  moveElapsed = 0.0f;
  isMovingOffset = true;
}

void PuzzlePieceInteraction::SetPosOffest(engine::Vector2 screenPosition) {
  PuzzlePiece* p = piece.Get();
  if (p == nullptr) return;
  const engine::Vector3 world = BoardCamera::ScreenToWorldPoint(screenPosition);
  const engine::Vector3 pos = p->WorldPosition();
  puzzlePieceScreenPosOffset = {world.x - pos.x, world.y - pos.y};
}

void PuzzlePieceInteraction::MoveInPieceList(float newPosY) {
  PuzzlePiece* p = piece.Get();
  if (p == nullptr) return;
  const engine::Vector3 pos = p->WorldPosition();
  p->MoveTo({pos.x, newPosY - puzzlePieceScreenPosOffset.y, pos.z}, false);
}

void PuzzlePieceInteraction::OnFrame() {
  PuzzlePiece* p = piece.Get();
  if (p == nullptr) return;
  const float dt = engine::Time::DeltaTime();

  if (isMovingOffset) {
    moveElapsed += dt;
    // A lift of no length lands at once.
    const float t = moveDuration > 0.0f ? engine::mathf::Clamp01(moveElapsed / moveDuration) : 1.0f;
    const engine::Vector2 offset = startPosOffset + (targetPosOffset - startPosOffset) * t;
    // Old minus new gives the upward step: going from 0 to -0.35 moves the piece by +0.35. The
    // follow's target below uses the same offset, so piece and target rise together.
    const engine::Vector2 step = puzzlePiecePosOffset - offset;
    p->Move({step.x, step.y, 0.0f}, false);
    puzzlePiecePosOffset = offset;
    if (t >= 1.0f) {
      isMovingOffset = false;
      puzzlePiecePosOffset = targetPosOffset;
    }
  }

  if (isDragging && HasActivePointerEvent()) {
    const engine::Vector3 target{
        dragTargetWorldPos.x - puzzlePieceScreenPosOffset.x - puzzlePiecePosOffset.x,
        dragTargetWorldPos.y - puzzlePieceScreenPosOffset.y - puzzlePiecePosOffset.y,
        dragTargetWorldPos.z};
    const engine::Vector3 current = p->WorldPosition();
    const engine::Vector3 next = SmoothDamp(current, target, dragVelocity, dragSmoothTime, dt);
    if ((next - current).SqrMagnitude() > 0.0f) p->MoveTo(next, false);
  }
}

void PuzzlePieceInteraction::OnSnappedToPuzzleBoard() {
  SetTouchable(false);
}

void PuzzlePieceInteraction::OnPuzzlePieceReset() {
  // Lets go without raising OnPiecePointerUp or testing a drop. isDragging may stay true, but
  // OnFrame follows nothing without a pointer, and later events of the old finger no longer match.
  activePointerEvent.reset();
  SetTouchable(true);
}

void PuzzlePieceInteraction::SetTouchable(bool on) {
  PuzzlePiece* p = piece.Get();
  if (p == nullptr) return;
  p->SetPointerEventsEnabled(on);
  if (engine::Graphic* area = p->touchArea.Get()) area->SetRaycastTarget(on);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
