#include "puzzle/board/puzzle_piece_effects_drag_tilt.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/screen.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

PuzzlePieceDragTilt::PuzzlePieceDragTilt(const PuzzlePieceDragTilt& other)
    : engine::Component(other), maxTiltAngle(other.maxTiltAngle), tiltSpeed(other.tiltSpeed) {}

void PuzzlePieceDragTilt::OnCreated() {
  interaction = GetComponent<IPuzzlePieceInteraction>();
  PuzzlePiece* piece = GetComponent<PuzzlePiece>();
  if (interaction == nullptr || piece == nullptr) SetEnabled(false);
  defaultState = IsEnabled();
  if (!defaultState) return;
  puzzlePiece = piece->HandleOf<PuzzlePiece>();
  maxTiltSpeed =
      tiltSpeed * static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
  // The drag handler's drag event would feed the tilt; there is no tilt to feed, so only the
  // piece's events are heard.
  engine::Handle<PuzzlePieceDragTilt> self = HandleOf<PuzzlePieceDragTilt>();
  auto snapped = [self](PuzzlePiece*, PuzzlePieceEventOrigin) {
    if (PuzzlePieceDragTilt* t = self.Get()) t->OnSnapped();
  };
  boardId_ = piece->OnSnappedToPuzzleBoard.Add(snapped);
  clusterId_ = piece->OnSnappedToPuzzleCluster.Add(snapped);
  resetId_ = piece->OnPuzzlePieceReset.Add([self](PuzzlePiece*) {
    if (PuzzlePieceDragTilt* t = self.Get()) t->OnPuzzlePieceReset();
  });
}

void PuzzlePieceDragTilt::OnDisposed() {
  if (PuzzlePiece* piece = puzzlePiece.Get()) {
    piece->OnSnappedToPuzzleBoard.Remove(boardId_);
    piece->OnSnappedToPuzzleCluster.Remove(clusterId_);
    piece->OnPuzzlePieceReset.Remove(resetId_);
  }
}

void PuzzlePieceDragTilt::OnSnapped() {
  GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
  targetRotation = engine::Quaternion::Identity();
  SetEnabled(false);
}

void PuzzlePieceDragTilt::OnPuzzlePieceReset() {
  SetEnabled(defaultState);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
