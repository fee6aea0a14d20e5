#pragma once
// PiecesTrayAdapter: the game screen's tray hook (IGamePiecesTray) backed by the tray component,
// so the screen fills the real tray without knowing it. A tray that is gone fills nothing.

#include <vector>

#include "engine/core/handle.h"
#include "game/game_hooks.h"
#include "game/puzzle_pieces_panel.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PiecesTrayAdapter : public Hooks::IGamePiecesTray {
 public:
  explicit PiecesTrayAdapter(engine::Handle<PuzzlePiecesPanel> tray) : tray_(tray) {}

  void Initialize(const std::vector<PuzzlePiece*>& pieces) override {
    if (PuzzlePiecesPanel* tray = tray_.Get()) tray->Initialize(pieces);
  }

 private:
  engine::Handle<PuzzlePiecesPanel> tray_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
