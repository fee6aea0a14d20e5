/*
 * Ties a set of playback tweens to the piece on the same object: PlayAnimations runs them forward,
 * and the piece's reset event rewinds them.
 */
#include "puzzle/board/puzzle_piece_effects_animation.h"

#include "engine/core/template.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

PuzzlePieceAnimation::PuzzlePieceAnimation(const PuzzlePieceAnimation& other)
    : engine::Component(other),
      pieceAnimationType(other.pieceAnimationType),
      animations(other.animations) {}

// Points a clone's handles at its own tweens; otherwise it would drive those of the object it was
// copied from.
void PuzzlePieceAnimation::RemapReferences(const engine::HandleRemap& remap) {
  for (auto& tween : animations)
    tween = remap.Remap(tween);
}

void PuzzlePieceAnimation::OnCreated() {
  PuzzlePiece* piece = GetComponent<PuzzlePiece>();
  if (piece == nullptr) return;
  puzzlePiece = piece->HandleOf<PuzzlePiece>();
  Subscriptions() +=
      piece->OnPuzzlePieceReset.Connect([this](PuzzlePiece*) { OnPuzzlePieceReset(); });
}

void PuzzlePieceAnimation::OnPuzzlePieceReset() {
  for (const auto& handle : animations) {
    // A tween that no longer exists is skipped. Unlike PlayAnimations, the rewind also runs while
    // this component is disabled.
    if (engine::tween::PlaybackTween* tween = handle.Get())
      tween->Progress(0.0f, engine::tween::PlaybackDirection::FORWARD);
  }
}

void PuzzlePieceAnimation::PlayAnimations() {
  if (!IsEnabled()) return;
  for (const auto& handle : animations) {
    if (engine::tween::PlaybackTween* tween = handle.Get()) tween->PlayForward(false);
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
