#pragma once
// Calls from the board's input into subsystems built later: the first-time guide (told when a
// piece is touched or a pinch starts, always for its step Newbee_FirstPlay) and the pieces tray
// (asked whether it is moving a piece). Until they exist the hooks are empty.

#include <functional>

namespace Veltrane::TesselonEngine::Gameplay {

struct BoardInputGuideHooks {
  // NewbeeManager.StopNewbeeStep / FinishNewbeeStep with Newbee_FirstPlay; null does nothing.
  static inline std::function<void()> StopFirstPlayStep;
  static inline std::function<void()> FinishFirstPlayStep;

  static void StopAndFinishFirstPlay() {
    if (StopFirstPlayStep) StopFirstPlayStep();
    if (FinishFirstPlayStep) FinishFirstPlayStep();
  }
};

// What the pinch zoom asks of the pieces tray; the tray component implements it.
class IPuzzlePiecesPanel {
 public:
  virtual ~IPuzzlePiecesPanel() = default;
  virtual bool HasMoveingPiece() const = 0;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
