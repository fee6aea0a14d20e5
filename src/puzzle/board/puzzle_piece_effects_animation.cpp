#include "puzzle/board/puzzle_piece_effects_animation.h"

#include "engine/core/template.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

PuzzlePieceAnimation::PuzzlePieceAnimation(const PuzzlePieceAnimation& other)
    : engine::Component(other),
      pieceAnimationType(other.pieceAnimationType),
      animations(other.animations) {}

void PuzzlePieceAnimation::RemapReferences(const engine::HandleRemap& remap) {
  for (auto& tween : animations)
    tween = remap.Remap(tween);
}

void PuzzlePieceAnimation::OnCreated() {
  PuzzlePiece* piece = GetComponent<PuzzlePiece>();
  if (piece == nullptr) return;
  puzzlePiece = piece->HandleOf<PuzzlePiece>();
  // The piece may outlive this component (or the other way round): the handler checks its owner.
  engine::Handle<PuzzlePieceAnimation> self = HandleOf<PuzzlePieceAnimation>();
  resetId_ = piece->OnPuzzlePieceReset.Add([self](PuzzlePiece*) {
    if (PuzzlePieceAnimation* a = self.Get()) a->OnPuzzlePieceReset();
  });
}

void PuzzlePieceAnimation::OnDisposed() {
  if (PuzzlePiece* piece = puzzlePiece.Get(); piece != nullptr && resetId_ != 0)
    piece->OnPuzzlePieceReset.Remove(resetId_);
  resetId_ = 0;
}

void PuzzlePieceAnimation::OnPuzzlePieceReset() {
  for (const auto& handle : animations) {
    if (Tween::TweenBase* tween = handle.Get())
      tween->Progress(0.0f, Tween::PlaybackDirection::FORWARD);
  }
}

void PuzzlePieceAnimation::PlayAnimations() {
  if (!IsEnabled()) return;
  for (const auto& handle : animations) {
    if (Tween::TweenBase* tween = handle.Get()) tween->PlayForward(false);
  }
}

}  // namespace Veltrane::TesselonEngine::Gameplay
