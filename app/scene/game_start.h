#pragma once
// What the app opens first, until the piece-count chooser and the home feed take that over: the
// game screen with one built-in picture at one piece count, from "--picture CODE --pieces N".
// Without flags: the first built-in picture at 36 pieces. A code that is not built in, or a
// count that is not one of the six shipped counts, falls back to the default with a warning, so
// a mistyped flag still opens a game.

#include <array>
#include <string>

#include "engine/app/launch_options.h"

namespace TesselonApp {

struct GameStartRequest {
  static constexpr int kDefaultPieces = 36;
  static constexpr std::array<int, 6> kPieceCounts{36, 64, 100, 144, 225, 400};

  std::string pictureCode;
  int pieces = kDefaultPieces;

  // Index of `pieces` in kPieceCounts (the difficulty index), or -1.
  int DifficultyIndex() const;

  static GameStartRequest FromOptions(const engine::LaunchOptions& options);
};

}  // namespace TesselonApp
