#pragma once
// What the pieces tray calls in parts of the app built beside it: the first-time guide (its step
// Newbee_FirstPlay: asked whether it is pending, started with the two demonstration pieces,
// stopped and finished at every touch of the tray) and the two drag analytics events. A tray
// without hooks skips these calls.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/game_hooks.h"
#include "ui/newbee_step.h"

namespace Veltrane::TesselonEngine::Gameplay::Hooks {

using NewbeeStepData = ::NewbeeStepData;

class ITrayGuide {
 public:
  virtual ~ITrayGuide() = default;
  virtual bool CheckNeedNewbeeStep(NewbeeStep step) = 0;
  virtual void StartNewbeeStep(const NewbeeStepData& data) = 0;
  virtual void StopNewbeeStep(NewbeeStep step) = 0;
  virtual void FinishNewbeeStep(NewbeeStep step) = 0;
};

class ITrayAnalytics {
 public:
  virtual ~ITrayAnalytics() = default;
  virtual void LogEventPieceDragFromBottom(const std::string& puzzleId, int pieceCount,
                                           int pieceIndex) = 0;
  virtual void LogEventPieceDragFromBoard(const std::string& puzzleId, int pieceCount,
                                          int pieceIndex) = 0;
};

struct PiecesTrayHooks {
  std::shared_ptr<ITrayGuide> guide;
  std::shared_ptr<ITrayAnalytics> analytics;
};

}  // namespace Veltrane::TesselonEngine::Gameplay::Hooks
