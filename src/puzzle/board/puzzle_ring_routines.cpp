/*
 * Coroutines that grow a radius with frame time and yield once per frame until it reaches a limit.
 * The first sweeps a circle over the given pieces and plays the animations of one type on those it
 * reaches; the second only lets the time of such a sweep pass.
 */
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece_effects_animation.h"

namespace Veltrane::TesselonEngine::Gameplay {

engine::Routine Puzzle::CirclePiecesAnimationRoutine(
    engine::Vector3 centre, std::vector<engine::Handle<PuzzlePiece>> pieces,
    PuzzlePieceAnimationType type, float maxRadius, float speedMultiplier) {
  const float pieceSize = PuzzlePieceRectSize;
  // maxRadius counts piece sizes. With 5, a piece size of 150 and a speed of 10, the limit is 750
  // and the radius grows by 1500 a second, so the ring takes about half a second.
  const float limit = maxRadius * pieceSize;
  float radius = 0.0f;
  // A ring that cannot grow would wait for ever: it ends at once instead.
  if (!(speedMultiplier * pieceSize > 0.0f)) co_return;
  // The radius grows before the sweep, so the last pass runs at or beyond the limit and no piece
  // within the limit is missed.
  while (radius < limit) {
    radius += engine::Time::DeltaTime() * speedMultiplier * pieceSize;
    std::vector<PuzzlePiece*> reached;
    // Each entry leaves the list once reached, so it plays once. Handles are resolved again every
    // frame because a piece may be destroyed while the routine is suspended; such entries are
    // dropped.
    std::erase_if(pieces, [&](const engine::Handle<PuzzlePiece>& handle) {
      PuzzlePiece* piece = handle.Get();
      if (piece == nullptr) return true;
      // centre must be in the same local space as the pieces' positions; depth is ignored.
      const engine::Vector3 d = piece->GetTransform()->LocalPosition() - centre;
      if (d.x * d.x + d.y * d.y > radius * radius) return false;
      reached.push_back(piece);
      return true;
    });
    // Played after the sweep, so an animation that moves a piece cannot change this frame's list.
    for (PuzzlePiece* piece : reached) {
      for (PuzzlePieceAnimation* animation : piece->GetComponents<PuzzlePieceAnimation>()) {
        if (animation->PuzzlePieceAnimationType() == type) animation->PlayAnimations();
      }
    }
    co_await engine::NextFrame();
  }
}

engine::Routine Puzzle::ConerCirclePiecesAnimationRoutine(
    engine::Handle<PuzzlePiece> /*startPiece*/, PuzzlePieceAnimationType /*type*/,
    float speedMultiplier) {
  const float limit = PuzzleData != nullptr ? 2.0f * static_cast<float>(PuzzleData->rows) : 0.0f;
  // Written as a negation so that NaN is caught along with zero and negative speeds. Past this
  // point the wait lasts about 2 * rows / speedMultiplier seconds: 10 rows at speed 20 take one
  // second.
  if (!(speedMultiplier > 0.0f)) co_return;
  float radius = 0.0f;
  while (radius < limit) {
    radius += engine::Time::DeltaTime() * speedMultiplier;
    co_await engine::NextFrame();
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
