/*
 * Checks the small helpers that reshape edges, measure progress, join ids and find faults in an
 * edge, together with the Bézier points these edges are made of. Edge tests start from a flat edge
 * or a three-point knob, change a copy and compare it with the untouched one. Control points are
 * offsets from their own point, and segment lengths are stored beside the points, so each
 * operation has to keep both in step.
 */
#include "puzzle/geometry/puzzle_tools.h"

#include <gtest/gtest.h>

#include "geometry_test_util.h"

namespace Veltrane::TesselonEngine::Tools {
namespace {

using engine::Vector2;
using Model::BezierPoint;
using Model::BezierPointMode;
using Model::Edge;

TEST(PuzzleToolsTest, FlatEdgeIsTheStraightPreset) {
  Edge flat = PuzzleTools::FlatEdge();
  ASSERT_EQ(flat.points.size(), 2u);
  EXPECT_EQ(flat.points[0], BezierPoint({0, 0}, {}, {}, BezierPointMode::Broken));
  EXPECT_EQ(flat.points[1], BezierPoint({1, 0}, {}, {}, BezierPointMode::Broken));
  EXPECT_EQ(flat.segmentsLength, std::vector<float>{1.0f});
  EXPECT_EQ(flat.TotalLength(), 1.0f);
  // FlatEdge comes with its length filled in; measuring a copy shows that the stored 1 agrees with
  // the curve.
  Edge measured = flat;
  measured.UpdateLength();
  EXPECT_FLOAT_EQ(measured.segmentsLength[0], 1.0f);
}

TEST(PuzzleToolsTest, ReverseOrderWalksTheSameCurveBackwards) {
  Edge edge = Model::testing::KnobPreset(0.4f, 0.2f);
  // On a symmetric knob, forgetting to swap the handles or the segment lengths would go unnoticed.
  edge.points[1].leftControlPoint = {-0.1f, 0.05f};  // asymmetric handles and lengths
  edge.UpdateLength();
  Edge reversed = edge;
  PuzzleTools::ReverseOrder(reversed);
  EXPECT_TRUE(Model::testing::IsWalkedBackwards(reversed, edge, {}));
  // The curve itself is unchanged: point at t on segment s equals the reversed one at 1 - t.
  for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
    Vector2 a = edge.SegmentPoint(0, t);
    Vector2 b = reversed.SegmentPoint(1, 1.0f - t);
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
  }
  // Reversing twice has to restore everything, stored lengths included.
  PuzzleTools::ReverseOrder(reversed);
  EXPECT_EQ(reversed, edge);
}

TEST(PuzzleToolsTest, MoveAndRotate) {
  Edge edge = Model::testing::KnobPreset(0.5f, 0.2f);
  Edge moved = edge;
  PuzzleTools::Move(moved, {1.0f, -2.0f});
  // The apex (0.5, 0.2) moves by (1, -2). Its handles stay as they are, being offsets.
  EXPECT_EQ(moved.points[1].position, Vector2(1.5f, -1.8f));
  EXPECT_EQ(moved.points[1].leftControlPoint, edge.points[1].leftControlPoint);
  Edge turned = edge;
  PuzzleTools::Rotate(turned, 90.0f);
  // Positive angles turn counter-clockwise: (1, 0) goes to (0, 1). Unlike a move, a rotation has
  // to turn the handles too.
  EXPECT_EQ(turned.points[2].position, Vector2(0.0f, 1.0f));
  EXPECT_EQ(turned.points[0].rightControlPoint, Vector2(0.0f, 0.3f));
  // Off quarter turns use the general rotation.
  BezierPoint p({1.0f, 0.0f}, {}, {});
  p.Rotate(45.0f);
  EXPECT_NEAR(p.position.x, 0.70710678f, 1e-6f);
  EXPECT_NEAR(p.position.y, 0.70710678f, 1e-6f);
}

TEST(PuzzleToolsTest, ContinuousPointsMirrorTheirHandles) {
  BezierPoint smooth({0, 0}, {-1, 0}, {1, 0}, BezierPointMode::Continuous);
  // In Continuous mode, setting one handle writes its negative to the other, whichever side is
  // set. In Broken mode the other handle keeps its value.
  smooth.RightControlPoint({0.2f, 0.3f});
  EXPECT_EQ(smooth.LeftControlPoint(), Vector2(-0.2f, -0.3f));
  smooth.LeftControlPoint({0.5f, 0.0f});
  EXPECT_EQ(smooth.RightControlPoint(), Vector2(-0.5f, 0.0f));
  BezierPoint broken({0, 0}, {-1, 0}, {1, 0}, BezierPointMode::Broken);
  broken.RightControlPoint({0.2f, 0.3f});
  EXPECT_EQ(broken.LeftControlPoint(), Vector2(-1, 0));
  broken.Position({3, 4});
  EXPECT_EQ(broken.Position(), Vector2(3, 4));
  broken.FlipControlPoints();
  EXPECT_EQ(broken.LeftControlPoint(), Vector2(0.2f, 0.3f));
  EXPECT_EQ(broken.RightControlPoint(), Vector2(-1, 0));
}

TEST(PuzzleToolsTest, GetProgressCountsPiecesOnTheBoard) {
  using Gameplay::PuzzlePieceState;
  // Builds a save with the given number of pieces on the board and the rest in another state.
  // insert stores copies, so changing piece.state afterwards leaves the earlier entries alone.
  auto save = [](int onBoard, int elsewhere) {
    Data::SavedGameData game;
    Data::PuzzlePieceSaveData piece;
    piece.state = PuzzlePieceState::Board;
    game.data.insert(game.data.end(), static_cast<size_t>(onBoard), piece);
    piece.state = PuzzlePieceState::Overlay;
    game.data.insert(game.data.end(), static_cast<size_t>(elsewhere), piece);
    return game;
  };
  // The share is taken of the grid, not of the saved pieces: 18 of 36 cells is 50, although the
  // save lists 23 pieces.
  EXPECT_EQ(PuzzleTools::GetProgress(save(18, 5), 6, 6), 50);
  EXPECT_EQ(PuzzleTools::GetProgress(save(35, 1), 6, 6), 97);
  EXPECT_EQ(PuzzleTools::GetProgress(save(36, 0), 6, 6), 100);
  EXPECT_EQ(PuzzleTools::GetProgress(save(0, 3), 6, 6), 0);
  EXPECT_EQ(PuzzleTools::GetProgress(save(3, 0), 0, 6), 0) << "an empty grid has no progress";
}

TEST(PuzzleToolsTest, CombineSettingsWithId) {
  // The second argument comes first in the result.
  EXPECT_EQ(PuzzleTools::CombineSettingsWithId("s", "p"), "p-s");
}

TEST(PuzzleToolsTest, StructuralFaults) {
  Edge ok = Model::testing::KnobPreset(0.5f, 0.2f);
  EXPECT_EQ(PuzzleTools::FindStructuralFault(ok), "");
  // Each case spoils one thing in a copy of the valid edge. Here the lengths are cleared as well,
  // so that one point with no segments is wrong only in its number of points.
  Edge one = ok;
  one.points.resize(1);
  one.segmentsLength.clear();
  EXPECT_EQ(PuzzleTools::FindStructuralFault(one), "it has 1 points, at least 2 are needed");
  Edge counts = ok;
  // An edge needs one length fewer than it has points: 2 for the knob's 3.
  counts.segmentsLength.push_back(0.3f);
  EXPECT_EQ(PuzzleTools::FindStructuralFault(counts), "it has 3 segment lengths for 3 points");
  Edge zero = ok;
  zero.segmentsLength[0] = 0.0f;
  EXPECT_EQ(PuzzleTools::FindStructuralFault(zero), "segment 0 has length 0");
  Edge nan = ok;
  // Placed in a handle rather than a position, to show that the finite check covers control points
  // too.
  nan.points[2].leftControlPoint.y = std::nanf("");
  EXPECT_EQ(PuzzleTools::FindStructuralFault(nan), "point 2 is not a finite number");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Tools
