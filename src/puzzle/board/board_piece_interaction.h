#pragma once
// What the board needs to know of a piece's drag handler (which lives in the input library, built
// on top of the board): whether a finger carries the piece right now. The drag handler registers
// itself with its piece (PuzzlePiece::SetInteraction).

namespace Veltrane::TesselonEngine::Gameplay {

class IPuzzlePieceInteraction {
 public:
  virtual ~IPuzzlePieceInteraction() = default;
  virtual bool HasActivePointerEvent() const = 0;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
