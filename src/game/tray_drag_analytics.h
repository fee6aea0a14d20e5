/*
 * Passes the puzzle id, piece count and piece index on unchanged to static handler functions; it
 * holds no state of its own, so one instance can serve several trays.
 */
#pragma once
// TrayDragAnalytics: the tray's two drag events sent through the analytics handler.

#include <string>

#include "game/pieces_tray_hooks.h"
#include "startup/app_analytic_handler.h"

namespace Veltrane::TesselonEngine::Gameplay {

class TrayDragAnalytics : public Hooks::ITrayAnalytics {
 public:
  void LogEventPieceDragFromBottom(const std::string& puzzleId, int pieceCount,
                                   int pieceIndex) override {
    Analytics::AppAnalyticHandler::LogEventPieceDragFromBottom(puzzleId, pieceCount, pieceIndex);
  }
  void LogEventPieceDragFromBoard(const std::string& puzzleId, int pieceCount,
                                  int pieceIndex) override {
    Analytics::AppAnalyticHandler::LogEventPieceDragFromBoard(puzzleId, pieceCount, pieceIndex);
  }
};

}  // namespace Veltrane::TesselonEngine::Gameplay
