// Where a piece dropped over the tray's row goes in.

#include "game/tray_row_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using Kind = TrayRowChild::Kind;

TEST(TrayRowLayoutTest, ADropGoesBeforeTheFirstChildRightOfIt) {
  struct Case {
    const char* name;
    std::vector<TrayRowChild> row;
    float dropX;
    int siblingIndex;
    int slot;
  };
  const TrayRowChild a{100, Kind::Other}, b{200, Kind::Other}, c{300, Kind::Other};
  const std::vector<Case> cases = {
      {"empty row", {}, 50, 0, 0},
      {"before every piece", {a, b, c}, 50, 0, 0},
      {"between two pieces", {a, b, c}, 250, 2, 2},
      {"after every piece", {a, b, c}, 900, 3, 3},
      {"on a centre: after it", {a, b, c}, 200, 2, 2},
      // The placeholder a lifted piece left takes no slot, wherever it stands.
      {"own placeholder before", {a, {150, Kind::OwnPlaceholder}, b, c}, 250, 3, 2},
      {"own placeholder after", {a, b, {250, Kind::OwnPlaceholder}, c}, 150, 1, 1},
      {"own placeholder last", {a, b, {900, Kind::OwnPlaceholder}}, 950, 3, 2},
      // Its x is not compared: a placeholder lying right of the drop does not stop the search.
      {"own placeholder right of the drop", {{400, Kind::OwnPlaceholder}, a, b}, 150, 2, 1},
      {"the piece itself is skipped", {a, {180, Kind::Dropped}, b}, 150, 2, 2},
      // Another gesture's placeholder counts like a piece.
      {"another placeholder", {a, {150, Kind::Other}, b}, 120, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrayInsertion at = TrayInsertionPoint(c.row, c.dropX);
    EXPECT_EQ(at.siblingIndex, c.siblingIndex);
    EXPECT_EQ(at.slot, c.slot);
  }
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
