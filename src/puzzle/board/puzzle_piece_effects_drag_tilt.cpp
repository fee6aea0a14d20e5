/*
 * Switches itself off when its piece snaps to the board or a cluster, and on again when the piece
 * resets. OnCreated wires this up only if the component is enabled and finds both a piece and an
 * interaction on its object.
 */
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
  // Must come before defaultState is read: a missing partner is then recorded as disabled, and the
  // early return keeps the null piece from being used.
  if (interaction == nullptr || piece == nullptr) SetEnabled(false);
  defaultState = IsEnabled();
  if (!defaultState) return;
  puzzlePiece = piece->HandleOf<PuzzlePiece>();
  // For example, 0.005 on a 1920 x 1080 screen gives 9.6.
  maxTiltSpeed =
      tiltSpeed * static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
  // The drag handler's drag event would feed the tilt; there is no tilt to feed, so only the
  // piece's events are heard.
  auto snapped = [this](PuzzlePiece*, PuzzlePieceEventOrigin) { OnSnapped(); };
  Subscriptions() += piece->OnSnappedToPuzzleBoard.Connect(snapped);
  Subscriptions() += piece->OnSnappedToPuzzleCluster.Connect(snapped);
  Subscriptions() +=
      piece->OnPuzzlePieceReset.Connect([this](PuzzlePiece*) { OnPuzzlePieceReset(); });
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
