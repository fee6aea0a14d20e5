#pragma once
// PuzzlePieceShadow: an optional piece component that would cast a drop shadow from a tilted
// piece. It adds a Shadow to the piece's image object and a colour tween (on its own object) whose
// colours feed the shadow and nothing else. Each frame a level piece gets no shadow (distance 0,
// transparent); a tilted one would get a shadow moved against the tilt and darkened with it.
// Nothing tilts a piece, so the shadow stays invisible. Snaps switch the component off, a reset
// back to its placed state; placed disabled it adds nothing and stays disabled.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/playback_tween.h"
#include "engine/ui/shadow.h"
#include "puzzle/board/puzzle_events.h"
#include "puzzle/board/puzzle_piece.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePieceShadow : public engine::Component {
 public:
  // Editor-set.
  float shadowOffset = 10.0f;
  engine::Color shadowColor{0.0f, 0.0f, 0.0f, 1.0f};
  float referenceMaxTiltAngle = 60.0f;  // degrees of tilt that give the full shadow

  // Found or made in OnCreated.
  engine::Handle<PuzzlePiece> puzzlePiece;
  engine::Handle<engine::Shadow> shadowComponent;
  engine::Handle<engine::tween::ColorPlaybackTween> colorTween;
  bool defaultState = true;  // enabled state after OnCreated

  PuzzlePieceShadow() = default;
  PuzzlePieceShadow(const PuzzlePieceShadow& other);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void SetShadowColor(engine::Color color);
  void OnSnapped();
  void OnPuzzlePieceReset();
};

}  // namespace Veltrane::TesselonEngine::Gameplay
