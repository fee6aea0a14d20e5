#pragma once
// What the per-puzzle save reads of a board, taken in one go (the save service does not know the
// board): pieces in piece-list order with their cluster's index, puzzle ids, clock, auto-snaps
// and the picture model's type, category and source.

#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Gameplay {

class Puzzle;

Services::BoardSaveSnapshot MakeBoardSaveSnapshot(const Puzzle& puzzle);

}  // namespace Veltrane::TesselonEngine::Gameplay
