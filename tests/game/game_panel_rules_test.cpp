/*
 * Checks the pure rules behind the panel's percentage and praise, without a panel or board. Each
 * table row is a complete input with its expected result. The praise rows also compare the flags
 * afterwards, since the rule both picks an effect and records which thresholds are spent.
 */
#include <gtest/gtest.h>

#include "game/game_panel_rules.h"

namespace Tesselon::Scripts::Menu::Panel::View {
namespace {

TEST(GamePanelProgress, SinglePrecisionPercentages) {
  struct Case {
    int placed, total;
    bool complete;
    int expected;
  };
  // Fractions are cut off, not rounded: 399 of 400 is 99.75 and gives 99. A total of zero gives 0
  // instead of dividing.
  const Case cases[] = {
      {29, 100, false, 29},  // double precision would floor 28.999... to 28
      {57, 100, false, 57}, {35, 36, false, 97},
      {36, 36, true, 100},  {36, 36, false, 99},  // counted but not every piece locked: never 100
      {40, 36, false, 99},  {0, 36, false, 0},
      {0, 0, false, 0},     {399, 400, false, 99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PuzzleProgressPercent(c.placed, c.total, c.complete), c.expected)
        << c.placed << "/" << c.total;
  }
}

TEST(GamePanelPraise, FirstReachedShownAndEveryReachedUsedUp) {
  struct Case {
    const char* name;
    // Flag order, as the rows show: whole border, one full side, then 20, 60 and 85 percent.
    PlayEffectData before;
    PraiseInputs board;
    PraiseEffect shown;
    PlayEffectData after;
  };
  const Case cases[] = {
      {"nothing reached", {}, {false, false, 10}, PraiseEffect::None, {}},
      {"last border piece while passing 85: good only, excellent used up",
       {false, true, true, true, false},
       {true, true, 86},
       PraiseEffect::Good,
       {true, true, true, true, true}},
      {"20 % and a full side in one move: one great",
       {},
       {false, true, 20},
       PraiseEffect::Great,
       {false, true, true, false, false}},
      {"85 % alone",
       {true, true, true, true, false},
       {true, true, 85},
       PraiseEffect::Excellent,
       {true, true, true, true, true}},
      {"84 % is not yet excellent",
       {true, true, true, true, false},
       {true, true, 84},
       PraiseEffect::None,
       {true, true, true, true, false}},
      {"60 % after 20 %",
       {false, false, true, false, false},
       {false, false, 60},
       PraiseEffect::Great,
       {false, false, true, true, false}},
      {"all used up",
       {true, true, true, true, true},
       {true, true, 99},
       PraiseEffect::None,
       {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    // The rule changes the flags it is given, so each row works on a copy and keeps its table
    // entry intact.
    PlayEffectData flags = c.before;
    EXPECT_EQ(ApplyPraiseRule(flags, c.board), c.shown) << c.name;
    EXPECT_EQ(flags, c.after) << c.name;
  }
}

TEST(GamePanelPraise, ResumedGameStartsWithWhatItsLayoutEarned) {
  // At 85 percent the 20, 60 and 85 flags start spent; the side flag stays open because no side is
  // full.
  const PlayEffectData flags = InitialPlayEffectData({true, false, 85});
  EXPECT_EQ(flags, (PlayEffectData{true, false, true, true, true}));
  PlayEffectData copy = flags;
  // A later placement in that game shows neither "good" nor "excellent".
  EXPECT_EQ(ApplyPraiseRule(copy, {true, false, 88}), PraiseEffect::None);
  // 19 percent is just below the lowest threshold, so nothing is spent.
  EXPECT_EQ(InitialPlayEffectData({false, false, 19}), PlayEffectData{});
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu::Panel::View
