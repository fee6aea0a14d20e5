#pragma once
// The game screen's pure rules: the progress percentage and the praise shown after a placement.

#include <cstdint>

namespace Tesselon::Scripts::Menu::Panel::View {

// Which praise thresholds this game has used up.
struct PlayEffectData {
  bool isAllCornerEffectPlayed = false;
  bool isAnySideAllCornerEffectPlayed = false;
  bool is20PercentEffectPlayed = false;
  bool is60PercentEffectPlayed = false;
  bool is85PercentEffectPlayed = false;

  bool operator==(const PlayEffectData&) const = default;
};

enum class PraiseEffect : int32_t { None = 0, Good = 1, Excellent = 2, Great = 3 };

// floor(placed / total * 100) in single precision (29 of 100 gives 29, where double precision
// would give 28); 99 at most until every piece is locked. 0 without pieces.
int PuzzleProgressPercent(int piecesInSpot, int totalPieces, bool isProgressComplete);

// What the board looks like right after a placement.
struct PraiseInputs {
  bool allCornerPiecesOnBoard = false;
  bool anySideAllCornerPiecesOnBoard = false;
  int progress = 0;
};

// The flags a game starts with: what the (restored) layout has already earned.
PlayEffectData InitialPlayEffectData(const PraiseInputs& board);

// Runs the five checks in order (all corners, over 84 %, a full side, 20 %, 60 %), each while its
// flag is clear: every threshold reached is used up, and the first one reached is the effect shown.
PraiseEffect ApplyPraiseRule(PlayEffectData& flags, const PraiseInputs& board);

}  // namespace Tesselon::Scripts::Menu::Panel::View
