/*
 * Turns piece counts into a whole percentage and decides which praise a placement earns. Nothing
 * is stored here: the caller owns the PlayEffectData, seeds it with InitialPlayEffectData and
 * passes the same object to each ApplyPraiseRule call, which sets flags but never clears them. The
 * thresholds in both functions must stay equal, or a resumed game would praise again what its
 * layout had already earned.
 */
#include "game/game_panel_rules.h"

#include <cmath>

namespace Tesselon::Scripts::Menu::Panel::View {

int PuzzleProgressPercent(int piecesInSpot, int totalPieces, bool isProgressComplete) {
  if (totalPieces <= 0) return 0;
  // Kept in float on purpose: the shown percentages are those of single precision.
  const float ratio = static_cast<float>(piecesInSpot) / static_cast<float>(totalPieces) * 100.0f;
  const int percent = static_cast<int>(std::floor(ratio));
  // With 50 of 50 counted but isProgressComplete still false, percent is 100 and 99 is returned.
  if (percent < 100 || isProgressComplete) return percent;
  return 99;
}

PlayEffectData InitialPlayEffectData(const PraiseInputs& board) {
  PlayEffectData flags;
  flags.isAllCornerEffectPlayed = board.allCornerPiecesOnBoard;
  flags.isAnySideAllCornerEffectPlayed = board.anySideAllCornerPiecesOnBoard;
  flags.is20PercentEffectPlayed = board.progress >= 20;
  flags.is60PercentEffectPlayed = board.progress >= 60;
  flags.is85PercentEffectPlayed = board.progress > 84;
  return flags;
}

PraiseEffect ApplyPraiseRule(PlayEffectData& flags, const PraiseInputs& board) {
  PraiseEffect shown = PraiseEffect::None;
  // Only the first call picks the effect; later ones just use up their flags. At progress 90 with
  // only the three percentage flags clear, Excellent is shown and the 20 and 60 flags are spent
  // too.
  auto use = [&shown](bool& flag, PraiseEffect effect) {
    if (shown == PraiseEffect::None) shown = effect;
    flag = true;
  };
  if (!flags.isAllCornerEffectPlayed && board.allCornerPiecesOnBoard) {
    use(flags.isAllCornerEffectPlayed, PraiseEffect::Good);
  }
  if (!flags.is85PercentEffectPlayed && board.progress > 84) {
    use(flags.is85PercentEffectPlayed, PraiseEffect::Excellent);
  }
  if (!flags.isAnySideAllCornerEffectPlayed && board.anySideAllCornerPiecesOnBoard) {
    use(flags.isAnySideAllCornerEffectPlayed, PraiseEffect::Great);
  }
  if (!flags.is20PercentEffectPlayed && board.progress >= 20) {
    use(flags.is20PercentEffectPlayed, PraiseEffect::Great);
  }
  if (!flags.is60PercentEffectPlayed && board.progress >= 60) {
    use(flags.is60PercentEffectPlayed, PraiseEffect::Great);
  }
  return shown;
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
