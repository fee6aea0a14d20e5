/*
 * Checks how PuzzleFactory cuts a grid into pieces. Each polygon lies in its own unit cell centred
 * on the origin with y up, and its sides run clockwise as 0 top, 1 right, 2 bottom, 3 left, so the
 * neighbour across side k holds the same curve as side (k + 2) % 4. The parameterised test
 * verifies the structure of the cut and its repeatability over many grids and seeds. The others
 * cover refused grids, missing or malformed presets, knob and socket pairing, the request wrapper
 * with its log line, and the rotations everything else builds on.
 */
#include "puzzle/geometry/puzzle_factory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "geometry_test_util.h"
#include "puzzle/geometry/puzzle_tools.h"

namespace Veltrane::TesselonEngine::Tools {
namespace {

using engine::Vector2;
using Model::Edge;
using Model::Polygon;
using Model::PuzzleData;
using Model::testing::IsWalkedBackwards;
using Model::testing::KnobPreset;

// Built on the first call and shared by reference afterwards, so separate cuts in a test receive
// the same presets in the same order.
const std::vector<Edge>& TestPresets() {
  // A centred knob, a leaning one and a tall one, so draws and knob sides both matter.
  static const std::vector<Edge> presets = {KnobPreset(0.5f, 0.2f), KnobPreset(0.42f, 0.15f),
                                            KnobPreset(0.55f, 0.21f)};
  return presets;
}

// Corner where side k starts, clockwise from the top-left.
Vector2 SideStart(int k) {
  // Nothing wraps here, so k must be 0 to 3; the end of side 3 is asked for as (3 + 1) % 4 = 0.
  static const Vector2 corners[4] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  return corners[k];
}

// The parameters are rows, columns and seed, in that order.
class CutInvariants : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(CutInvariants, HoldForEveryCell) {
  auto [rows, columns, seed] = GetParam();
  // Puts the shared generator into a state of its own, one draw past seeding, so a cut that
  // reseeds it without restoring it shows up in the comparison below.
  engine::Random::InitState(4242);
  engine::Random::Range(0, 10);
  engine::RandomState before = engine::Random::GetState();

  std::shared_ptr<PuzzleData> data =
      PuzzleFactory::FromEdgePresets(rows, columns, TestPresets(), seed, "pic", "preset");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(engine::Random::GetState(), before) << "the cut must leave the generator untouched";

  ASSERT_EQ(data->rows, rows);
  ASSERT_EQ(data->columns, columns);
  EXPECT_EQ(data->puzzleId, "pic");
  EXPECT_EQ(data->settingsId, "preset");
  EXPECT_EQ(data->pictureURL, "");
  ASSERT_EQ(data->polygons.size(), static_cast<size_t>(rows * columns));

  // Each preset placed on each of the four sides, as the reference for the search below:
  // rotations[p][k] is preset p on side k.
  std::vector<std::array<Edge, 4>> rotations;
  for (const Edge& preset : TestPresets()) {
    rotations.push_back(PuzzleFactory::BuildEdgeRotations(preset));
  }

  int innerSides = 0;
  for (int index = 0; index < rows * columns; ++index) {
    const Polygon& polygon = data->polygons[static_cast<size_t>(index)];
    // Cells are stored row by row from the bottom: in a grid of 2 rows and 3 columns, index 4 is
    // cell (1, 1).
    ASSERT_EQ(polygon.location, engine::Vector2Int(index % columns, index / columns));
    for (int k = 0; k < 4; ++k) {
      const Edge& edge = polygon[k];
      ASSERT_GE(edge.points.size(), 2u) << "cell " << index << " side " << k;
      ASSERT_EQ(edge.segmentsLength.size(), edge.points.size() - 1);
      // Corners are compared exactly. One side's end has to equal the next side's start, or the
      // outline would have a gap.
      EXPECT_EQ(edge.points.front().position, SideStart(k));
      EXPECT_EQ(edge.points.back().position, SideStart((k + 1) % 4));

      engine::Vector2Int step = PuzzleFactory::DirectionFromEdgeIndex(k);
      // Stepping across the side gives the neighbour's cell. If that falls outside the grid, the
      // side is on the border and has no partner to match.
      engine::Vector2Int other = polygon.location + step;
      bool inner = other.x >= 0 && other.x < columns && other.y >= 0 && other.y < rows;
      if (!inner) {
        ASSERT_EQ(edge.points.size(), 2u) << "border sides are straight";
        for (const auto& p : edge.points) {
          // Without control offsets the segment between the two corners is a straight line, hence
          // the length of exactly 1 below.
          EXPECT_EQ(p.leftControlPoint, Vector2());
          EXPECT_EQ(p.rightControlPoint, Vector2());
        }
        EXPECT_EQ(edge.segmentsLength, std::vector<float>{1.0f});
        continue;
      }
      if (k >= 2) continue;  // each inner side once, from its bottom or left cell
      ++innerSides;
      // Opposite sides are two apart: my top (0) is their bottom (2), my right (1) is their left
      // (3).
      const Edge& theirs =
          data->polygons[static_cast<size_t>(other.y * columns + other.x)][(k + 2) % 4];
      // Both edges use their own cell's coordinates. A point at y = 0.5 on my top is at y = -0.5
      // for the cell above, so step is subtracted going from mine to theirs and added coming back.
      Vector2 offset = static_cast<Vector2>(step);
      // Either edge may be the one placed first, with the other derived from it. The comparison is
      // exact, and adding an offset can round, so a relation that holds in one direction may fail
      // in the other; one is enough.
      bool mineFirst = IsWalkedBackwards(theirs, edge, -offset);
      bool theirsFirst = IsWalkedBackwards(edge, theirs, offset);
      ASSERT_TRUE(mineFirst || theirsFirst) << "cell " << index << " side " << k;
      // Where the move round-trips exactly both relations hold; one of the two edges must be a
      // placed preset, unchanged.
      auto isPlacedPreset = [&](const Edge& e, int side) {
        // Compares whole edges by value, and only with rotations for the same side, so a preset
        // placed on the wrong side does not match.
        return std::any_of(rotations.begin(), rotations.end(),
                           [&](const auto& r) { return r[static_cast<size_t>(side)] == e; });
      };
      EXPECT_TRUE((mineFirst && isPlacedPreset(edge, k)) ||
                  (theirsFirst && isPlacedPreset(theirs, (k + 2) % 4)))
          << "cell " << index << " side " << k;
    }
  }
  // Confirms that the loop really met all inner sides: 2 rows and 3 columns have 1 * 3 + 2 * 2 =
  // 7.
  EXPECT_EQ(innerSides, (rows - 1) * columns + rows * (columns - 1));

  std::shared_ptr<PuzzleData> again =
      PuzzleFactory::FromEdgePresets(rows, columns, TestPresets(), seed, "pic", "preset");
  // The pointers are dereferenced so that the puzzles are compared, not their addresses.
  EXPECT_EQ(*again, *data) << "same inputs, same cut";
}

// (rows, columns) crossed with seeds.
INSTANTIATE_TEST_SUITE_P(Grids, CutInvariants,
                         ::testing::Values(std::tuple{1, 1, 0}, std::tuple{1, 1, 7},
                                           std::tuple{2, 3, 0}, std::tuple{2, 3, 7},
                                           std::tuple{3, 2, -123456}, std::tuple{1, 5, 3},
                                           std::tuple{6, 6, 0}, std::tuple{6, 6, 7},
                                           std::tuple{6, 6, -123456}, std::tuple{20, 20, 0},
                                           std::tuple{20, 20, 99}));

TEST(PuzzleFactoryTest, EmptyGridGivesNoPuzzle) {
  // Covers a zero and a negative count in either position, and both zero together.
  for (auto [rows, columns] : {std::pair{0, 6}, {6, 0}, {0, 0}, {-1, 4}, {4, -3}}) {
    EXPECT_EQ(PuzzleFactory::FromEdgePresets(rows, columns, TestPresets(), 0, "p", "s"), nullptr)
        << rows << " x " << columns;
  }
  // The request wrapper reports the same refusal through a null puzzleData inside the package it
  // returns.
  Model::PuzzleSettingsPackage request;
  request.puzzleSettings.rows = 0;
  EXPECT_EQ(PuzzleFactory::ToPuzzleDataPackage(request).puzzleData, nullptr);
}

TEST(PuzzleFactoryTest, NoPresetsGiveSquarePieces) {
  auto data = PuzzleFactory::FromEdgePresets(3, 4, {}, 5, "p", "s");
  ASSERT_NE(data, nullptr);
  // With no presets to draw from, inner sides become straight as well, so each side of each cell
  // must match the flat edge placed there.
  auto flat = PuzzleFactory::BuildEdgeRotations(PuzzleTools::FlatEdge());
  for (const Polygon& polygon : data->polygons) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(polygon[k].points.size(), 2u);
      EXPECT_EQ(polygon[k].points[0].position, flat[static_cast<size_t>(k)].points[0].position);
      EXPECT_EQ(polygon[k].points[1].position, flat[static_cast<size_t>(k)].points[1].position);
    }
  }
}

TEST(PuzzleFactoryTest, EachInnerSideHasOneKnobAndOneSocket) {
  // With a single preset that bulges one way, inner sides can differ only in which cell gets the
  // knob.
  std::vector<Edge> bulging = {KnobPreset(0.5f, 0.2f)};
  for (int seed : {0, 1, 2, 3}) {
    auto data = PuzzleFactory::FromEdgePresets(2, 2, bulging, seed, "p", "s");
    ASSERT_NE(data, nullptr);
    // How far an edge reaches out of its cell past side k's line.
    auto reach = [](const Edge& edge, int k) {
      // A point inside the cell is at most 1 behind the side's line, so -1 is a starting value
      // that real samples replace.
      float most = -1.0f;
      for (int s = 0; s + 1 < static_cast<int>(edge.points.size()); ++s) {
        for (int j = 0; j <= 10; ++j) {
          Vector2 p = edge.SegmentPoint(s, j / 10.0f);
          // Measured outwards from side k: a head at y = 0.7 on the top gives 0.2, while a
          // socket's points lie at or below 0.
          float out = k == 0   ? p.y - 0.5f
                      : k == 1 ? p.x - 0.5f
                      : k == 2 ? -0.5f - p.y
                               : -0.5f - p.x;
          most = std::max(most, out);
        }
      }
      return most;
    };
    // (cell, side) pairs of the four inner sides.
    const int pairs[4][4] = {{0, 0, 2, 2}, {1, 0, 3, 2}, {0, 1, 1, 3}, {2, 1, 3, 3}};
    // Each row is a cell and side followed by its partner. In {0, 0, 2, 2}, the top of cell 0
    // meets the bottom of cell 2, the cell above it in this 2 x 2 grid.
    for (const auto& pr : pairs) {
      float a = reach(data->polygons[static_cast<size_t>(pr[0])][pr[1]], pr[1]);
      float b = reach(data->polygons[static_cast<size_t>(pr[2])][pr[3]], pr[3]);
      // The knob is 0.2 high, clear of the 0.15 limit. The socket's largest reach is 0, from its
      // end points on the line, which is why that side of the test allows equality.
      EXPECT_TRUE((a > 0.15f && b <= 0.0f) || (b > 0.15f && a <= 0.0f))
          << "seed " << seed << " cell " << pr[0] << " side " << pr[1] << ": " << a << ", " << b;
    }
  }
}

TEST(PuzzleFactoryTest, SeedDecidesTheCut) {
  auto a = PuzzleFactory::FromEdgePresets(6, 6, TestPresets(), 0, "p", "s");
  auto b = PuzzleFactory::FromEdgePresets(6, 6, TestPresets(), 1, "p", "s");
  EXPECT_NE(*a, *b);
  // Preset order is part of the cut too.
  std::vector<Edge> reordered(TestPresets().rbegin(), TestPresets().rend());
  // Same seed and same shapes in another order: a draw picks a position in the list, so reordering
  // saved or shipped options changes existing puzzles.
  auto c = PuzzleFactory::FromEdgePresets(6, 6, reordered, 0, "p", "s");
  EXPECT_NE(*a, *c);
}

TEST(PuzzleFactoryTest, RequestPassesThroughAndLogsTheCut) {
  engine::LogCapture log;
  Model::PuzzleSettingsPackage request;
  // No texture is created for this handle; it only has to come out of the package equal.
  request.puzzleTexture = Model::PuzzleTexture(engine::HandleId{3, 1});
  request.puzzleSettings.id = "pieces_36";
  request.puzzleSettings.rows = 6;
  request.puzzleSettings.columns = 6;
  request.puzzleSettings.edgeOptions = TestPresets();
  request.seed = 9;
  request.puzzleId = "1234";
  Model::PuzzleDataPackage package = PuzzleFactory::ToPuzzleDataPackage(request);
  EXPECT_EQ(package.puzzleTexture, request.puzzleTexture);
  ASSERT_NE(package.puzzleData, nullptr);
  EXPECT_EQ(package.puzzleData->settingsId, "pieces_36");
  EXPECT_EQ(package.puzzleData->puzzleId, "1234");
  // The direct call takes the puzzle id before the settings id, so swapping the two in the wrapper
  // would show here.
  EXPECT_EQ(*package.puzzleData,
            *PuzzleFactory::FromEdgePresets(6, 6, TestPresets(), 9, "1234", "pieces_36"));
  std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
  // Has to stop the test when nothing was logged, since the first line is read next.
  ASSERT_FALSE(lines.empty());
  const std::string prefix = "Generated puzzle data from settings in ";
  EXPECT_EQ(lines[0].substr(0, prefix.size()), prefix);
  // The elapsed time in the middle varies between runs, so only the start and the unit are
  // compared.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 3), " ms");
}

TEST(PuzzleFactoryTest, MalformedPresetIsCutStraightWithoutChangingTheDraws) {
  Edge broken = KnobPreset(0.5f, 0.2f);
  // The shape stays intact; the zero length alone makes the preset malformed.
  broken.segmentsLength[1] = 0.0f;
  std::vector<Edge> presets = {KnobPreset(0.5f, 0.2f), broken};
  // The flat edge takes the broken preset's place instead of the list getting shorter. With the
  // same number of choices each draw picks the same position, so the sides using the good preset
  // keep their shape.
  std::vector<Edge> expected = {KnobPreset(0.5f, 0.2f), PuzzleTools::FlatEdge()};
  engine::LogCapture log;
  auto data = PuzzleFactory::FromEdgePresets(4, 4, presets, 3, "p", "s");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Edge preset 1 of \"s\" is cut straight: segment 1 "
                           "has length 0"));
  EXPECT_EQ(*data, *PuzzleFactory::FromEdgePresets(4, 4, expected, 3, "p", "s"));
}

TEST(PuzzleFactoryTest, RotationsAndDirections) {
  auto placed = PuzzleFactory::BuildEdgeRotations(KnobPreset(0.5f, 0.2f));
  // The head (middle point) faces out of the cell on every side.
  EXPECT_EQ(placed[0].points[1].position, Vector2(0.0f, 0.7f));
  // Each further side is a quarter turn clockwise, (x, y) to (y, -x), so (0, 0.7) becomes (0.7,
  // 0). The 0.7 is half a cell plus the knob's 0.2.
  EXPECT_EQ(placed[1].points[1].position, Vector2(0.7f, 0.0f));
  EXPECT_EQ(placed[2].points[1].position, Vector2(0.0f, -0.7f));
  EXPECT_EQ(placed[3].points[1].position, Vector2(-0.7f, 0.0f));
  // Control points are offsets from their point, so they are turned but not moved with the cell:
  // (0.15, 0) becomes (0, -0.15).
  EXPECT_EQ(placed[1].points[1].rightControlPoint, Vector2(0.0f, -0.15f));
  EXPECT_EQ(PuzzleFactory::DirectionFromEdgeIndex(0), engine::Vector2Int(0, 1));
  EXPECT_EQ(PuzzleFactory::DirectionFromEdgeIndex(1), engine::Vector2Int(1, 0));
  EXPECT_EQ(PuzzleFactory::DirectionFromEdgeIndex(2), engine::Vector2Int(0, -1));
  EXPECT_EQ(PuzzleFactory::DirectionFromEdgeIndex(3), engine::Vector2Int(-1, 0));
  // Indices past 3 wrap round: 7 % 4 = 3, the left side.
  EXPECT_EQ(PuzzleFactory::DirectionFromEdgeIndex(7), engine::Vector2Int(-1, 0));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(PuzzleFactory::EdgeIndexInversed(i), (i + 2) % 4);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Tools
