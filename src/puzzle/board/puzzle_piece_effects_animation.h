#pragma once
// PuzzlePieceAnimation: an optional piece component holding tween components (as playback tweens)
// that play when the piece snaps. A reset of the piece snaps every tween back to its start
// (progress 0).
// PlayAnimations is called by the board's ring routine, which the game does not start.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/playback_tween.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

enum class PuzzlePieceAnimationType : int32_t {
  SnappedToBoardAnimation = 0,
  SnappedToClusterAnimation = 1,
};

class PuzzlePieceAnimation : public engine::Component {
 public:
  // Editor-set.
  Gameplay::PuzzlePieceAnimationType pieceAnimationType =
      Gameplay::PuzzlePieceAnimationType::SnappedToBoardAnimation;
  std::vector<engine::Handle<engine::tween::PlaybackTween>> animations;

  engine::Handle<PuzzlePiece> puzzlePiece;  // found on this object in OnCreated

  PuzzlePieceAnimation() = default;
  PuzzlePieceAnimation(const PuzzlePieceAnimation& other);

  Gameplay::PuzzlePieceAnimationType PuzzlePieceAnimationType() const { return pieceAnimationType; }
  // Plays every tween forward from where it stands; nothing while the component is disabled.
  void PlayAnimations();

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnCreated() override;

 private:
  void OnPuzzlePieceReset();
};

}  // namespace Veltrane::TesselonEngine::Gameplay
