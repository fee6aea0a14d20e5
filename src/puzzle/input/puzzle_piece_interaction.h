#pragma once
// PuzzlePieceInteraction: the drag handler on every piece's object. It turns the pointer events of
// the piece's own EventTrigger into a smoothed follow of the piece (and, through the piece, of its
// cluster), lifts the carried piece above the finger, and raises three events of its own.
//
// Exactly one pointer carries a piece (activePointerEvent); events of any other pointer are
// ignored. On release OnPiecePointerUp is raised while the piece still holds its pointer, then the
// carried state is reset, and only then (when triggerDropEvents is on) the board tests the drop.
// A host may hand a live pointer that began elsewhere to the piece (TakeOverPointer); the piece
// then follows it and raises drag and up as if pressed directly, with no pointer-down.
//
// The board asks it (IPuzzlePieceInteraction) whether a finger carries the piece, so a carried
// piece is never locked or joined by another piece's drop.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/pointer_event_data.h"
#include "puzzle/board/board_piece_interaction.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePieceInteraction : public engine::Component, public IPuzzlePieceInteraction {
 public:
  using PieceEvent = PuzzleEvent<engine::PointerEventData&, PuzzlePiece*>;

  static constexpr float kLiftDistance = 0.7f;  // world units above the grab point

  bool triggerDropEvents = true;
  engine::Handle<PuzzlePiece> piece;
  engine::Handle<Puzzle> puzzle;
  std::shared_ptr<engine::PointerEventData> activePointerEvent;

  PieceEvent OnPiecePointerDown;
  PieceEvent OnPieceDrag;
  PieceEvent OnPiecePointerUp;

  engine::Vector2 puzzlePieceScreenPosOffset;
  engine::Vector2 puzzlePiecePosOffset;
  engine::Vector2 targetPosOffset;
  engine::Vector2 startPosOffset;
  bool lockPosOffset = false;
  float moveDuration = 0.25f;
  float moveElapsed = 0.0f;
  bool isMovingOffset = false;
  float dragSmoothTime = 0.028f;
  // Pixels per world unit of the camera the lift distance was tuned for (1: world units are
  // screen pixels, as our canvases have them). The app scales it to its screen.
  float worldUnitSize = 1.0f;
  engine::Vector3 dragTargetWorldPos;
  bool isDragging = false;
  engine::Vector3 dragVelocity;

  PuzzlePieceInteraction() = default;
  PuzzlePieceInteraction(const PuzzlePieceInteraction& other);
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

  bool TriggerDropEvent() const { return triggerDropEvents; }
  void SetTriggerDropEvent(bool on) { triggerDropEvents = on; }
  engine::EventTrigger* EventTrigger() const { return eventTrigger_.Get(); }

  bool HasActivePointerEvent() const override { return activePointerEvent != nullptr; }
  void SetActivePointerEvent(std::shared_ptr<engine::PointerEventData> pointer) {
    activePointerEvent = std::move(pointer);
  }
  // The whole hand-over of a pointer that began elsewhere: the trigger on, the pointer taken,
  // the follow started at the pointer, and the pointer's further drag and release routed here.
  void TakeOverPointer(engine::PointerEventData& pointer);

  void SetPosOffsetLock(bool locked) { lockPosOffset = locked; }
  // Starts lifting (true) or drops the lift at once (false); nothing while locked.
  void SetPosOffsetEnable(bool enable);
  // The grab offset: the screen point's world point minus the piece's world position.
  void SetPosOffest(engine::Vector2 screenPosition);
  // The piece (with its cluster) to its own world x and world y = newPosY - grab offset y.
  void MoveInPieceList(float newPosY);

  // The three trigger entries (public for hosts that forward events).
  void HandlePointerDown(engine::PointerEventData& eventData);
  void HandleDrag(engine::PointerEventData& eventData);
  void HandlePointerUp(engine::PointerEventData& eventData);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisposed() override;

 private:
  bool IsActivePointer(const engine::PointerEventData& eventData) const {
    return activePointerEvent.get() == &eventData;
  }
  void OnSnappedToPuzzleBoard();
  void OnPuzzlePieceReset();
  void SetTouchable(bool on);

  engine::Handle<engine::EventTrigger> eventTrigger_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
