#pragma once
// The mouse carrying one puzzle piece, as a player drags it: shared by the end-to-end tests that
// solve a board by hand.

#include <functional>

#include "engine/core/math.h"
#include "engine/input/input_injector.h"
#include "puzzle/board/puzzle_piece.h"

namespace TesselonApp::testing {

inline engine::Vector2 ScreenPoint(engine::Vector3 world) {
  return {world.x, world.y};
}

// Presses the piece (out of the tray: straight up first), steers its centre onto `target` and lets
// it go. The piece follows the finger smoothly and sits above it, so each move steers by what is
// left. `step(n)` runs n frames.
inline void CarryPiece(engine::InputInjector& inject, const std::function<void(int)>& step,
                       Veltrane::TesselonEngine::Gameplay::PuzzlePiece* piece,
                       engine::Vector2 target) {
  using Veltrane::TesselonEngine::Gameplay::PuzzlePieceState;
  engine::Vector2 finger = ScreenPoint(piece->WorldPosition());
  const bool fromTray = piece->State == PuzzlePieceState::None;
  inject.Press(0, finger);
  step(1);
  while (fromTray && finger.y < 520.0f) {
    finger.y += 40.0f;
    inject.Move(0, finger);
    step(1);
  }
  for (int i = 0; i < 24; ++i) {
    finger = finger + (target - ScreenPoint(piece->WorldPosition())) * 0.6f;
    inject.Move(0, finger);
    step(1);
  }
  inject.Release(0);
  step(8);
}

}  // namespace TesselonApp::testing
