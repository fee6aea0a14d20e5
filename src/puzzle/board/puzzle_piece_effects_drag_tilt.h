#pragma once
// PuzzlePieceDragTilt: an optional piece component for tilting a dragged piece. It has no
// per-frame work, so a piece is never actually tilted; what it does is switch itself off when its
// piece snaps (levelling the piece) and back to its placed state when the piece is reset. Placed
// disabled, it subscribes to nothing and stays disabled.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "puzzle/board/board_piece_interaction.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePieceDragTilt : public engine::Component {
 public:
  // Editor-set.
  float maxTiltAngle = 20.0f;
  float tiltSpeed = 0.005f;

  // Found on this object in OnCreated.
  IPuzzlePieceInteraction* interaction = nullptr;
  engine::Handle<PuzzlePiece> puzzlePiece;
  engine::Quaternion targetRotation = engine::Quaternion::Identity();
  float maxTiltSpeed = 0.0f;  // tiltSpeed x the larger screen side in pixels
  bool defaultState = true;   // enabled state after OnCreated

  PuzzlePieceDragTilt() = default;
  PuzzlePieceDragTilt(const PuzzlePieceDragTilt& other);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;

 private:
  void OnSnapped();
  void OnPuzzlePieceReset();
};

}  // namespace Veltrane::TesselonEngine::Gameplay
