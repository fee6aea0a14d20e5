/*
 * Checks the job that turns a puzzle cut into per-piece outlines, triangles, rectangles and one
 * joined mesh. Most tests build a PuzzleData, hand it to RunJob, which goes through Init, Schedule
 * and Complete in that order, and then read the results back from the job by piece number.
 * Outlines and triangle lists sit in fixed-size blocks padded with sentinels, so Vertices and
 * Indices trim them before a test compares contents. The sampling tests skip the job and call the
 * static FillEdgePoints directly. Expected outline vertices are in mask space, where a cell is 1
 * wide and neighbouring cells start 1.5 apart.
 */
#include "puzzle/geometry/puzzle_mesh_data_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/job_system.h"
#include "geometry_test_util.h"
#include "puzzle/geometry/asset_path.h"
#include "puzzle/geometry/edge_preset_loader.h"
#include "puzzle/geometry/puzzle_factory.h"
#include "puzzle/geometry/puzzle_tools.h"

namespace Veltrane::TesselonEngine::Jobs {
namespace {

using engine::Rect;
using engine::Vector2;
using Model::BezierPoint;
using Model::Edge;
using Model::Polygon;
using Model::PuzzleData;
using Tools::PuzzleFactory;
using Tools::PuzzleTools;

// Free margin on each side of a cell in the mask layout. It sets the pitch used in the expected
// values: 1 + 2 * 0.25 = 1.5 per cell, so 6 columns span 9 units.
constexpr float kPad = 0.25f;
constexpr float kTol = 1e-6f;
const float kPush = 0.001f / std::sqrt(2.0f);  // a square corner's push along each axis

// Loads the preset file and keeps only each preset's edge, the form FromEdgePresets takes. The
// tests that use it depend on the asset file being reachable through AssetPath.
std::vector<Edge> ShippedEdges() {
  std::vector<Edge> edges;
  for (const auto& preset : ScriptableObjects::EdgePresetLoader::LoadFile(
           Tools::AssetPath("puzzle/edge_presets.json"))) {
    edges.push_back(preset.edge);
  }
  return edges;
}

// The empty preset list leaves every side flat, so each piece is a plain four-cornered square
// whose results can be worked out by hand.
std::shared_ptr<PuzzleData> SquareCut(int rows, int columns) {
  return PuzzleFactory::FromEdgePresets(rows, columns, {}, 1, "pic", "square");
}

// Runs the whole job in synchronous mode (every item inline on worker 0).
void RunJob(PuzzleMeshDataJob& job, const PuzzleData& data, int pointsPerEdge = 64,
            size_t workers = 1, bool synchronous = true) {
  // Set before Init, because Init sizes the blocks that PointsBlock and TrianglesBlock later
  // expose.
  job.maxPointsPerEdge = pointsPerEdge;
  job.Init(data, kPad);
  // The job system lives only inside this helper. Complete waits for the work, so the results can
  // be read from the job after the workers are gone.
  engine::JobSystem jobs(workers, synchronous);
  engine::JobHandle handle = job.Schedule(jobs);
  jobs.Complete(handle);
  // A fatal assertion needs a function returning void, and it leaves only this helper: the calling
  // test carries on with its own checks.
  ASSERT_FALSE(jobs.HasFailed(handle));
}

// Copies a piece's outline up to the first (-1, -1), the filler behind the last real vertex. A
// full block has no filler, and the loop then simply ends with the block.
std::vector<Vector2> Vertices(const PuzzleMeshDataJob& job, int p) {
  std::vector<Vector2> out;
  for (Vector2 v : job.PointsBlock(p)) {
    if (v == Vector2{-1.0f, -1.0f}) break;
    out.push_back(v);
  }
  return out;
}

// The same trimming for triangles, with -1 as filler. The indices are local to the piece: 0 is the
// first entry of Vertices(job, p).
std::vector<int> Indices(const PuzzleMeshDataJob& job, int p) {
  std::vector<int> out;
  for (int i : job.TrianglesBlock(p)) {
    if (i == -1) break;
    out.push_back(i);
  }
  return out;
}

// The tolerance applies to each axis on its own, not to the distance. A failure is reported at
// these lines, so callers that loop add a SCOPED_TRACE to name the case.
void ExpectNear(Vector2 actual, Vector2 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

void ExpectRect(const Rect& actual, const Rect& expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.width, expected.width, tol);
  EXPECT_NEAR(actual.height, expected.height, tol);
}

// Shortens the shared helper's name. With y pointing up, a clockwise turn from o through a to b
// gives a negative result, and three points in line give zero.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return Model::testing::Cross(o, a, b);
}

// --- Edge sampling ---------------------------------------------------------------------------

Edge StraightEdge(std::vector<Vector2> positions) {
  Edge edge;
  // Control points are offsets from their own point, so empty ones put no bend into the segments.
  for (Vector2 p : positions)
    edge.points.push_back(BezierPoint(p, {}, {}));
  // Must follow the last push_back: FillEdgePoints is handed the stored segment lengths and the
  // total, which have to match the points.
  edge.UpdateLength();
  return edge;
}

// Samples are spaced evenly by length, and those inside a straight run are then dropped. In the
// corner case, 5 samples over a length of 1 fall at 0, 0.25, 0.5, 0.75 and 1. The second and
// fourth lie inside straight runs, which leaves the two ends and the corner.
TEST(FillEdgePointsTest, SamplesFromStartToEndAndThinsStraightRuns) {
  struct Case {
    const char* name;
    Edge edge;
    int pointsPerEdge;
    std::vector<Vector2> expected;  // empty: only the ends are checked
  };
  // The repeated point gives segment lengths 0.5, 0 and 0.5. A position inside the middle segment
  // cannot be found by dividing by its length, so this guards against NaN.
  Edge zeroSegment = StraightEdge({{0, 0}, {0.5f, 0}, {0.5f, 0}, {1, 0}});
  Edge zeroLength = StraightEdge({{0.3f, 0.2f}, {0.3f, 0.2f}});
  // Built by hand without UpdateLength, so there is no segment at all. The sampler still has to
  // return a start and an end, both equal to the one point.
  Edge noSegments;
  noSegments.points = {BezierPoint({0.1f, 0.1f}, {}, {})};
  const std::vector<Case> cases = {
      {"straight", PuzzleTools::FlatEdge(), 64, {{0, 0}, {1, 0}}},
      {"three collinear segments",
       StraightEdge({{0, 0}, {0.2f, 0}, {0.7f, 0}, {1, 0}}),
       64,
       {{0, 0}, {1, 0}}},
      {"two samples", Model::testing::KnobPreset(0.5f, 0.2f), 2, {{0, 0}, {1, 0}}},
      {"one sample", Model::testing::KnobPreset(0.5f, 0.2f), 1, {{0, 0}}},
      {"zero-length segment", zeroSegment, 64, {{0, 0}, {1, 0}}},
      {"zero total length", zeroLength, 64, {{0.3f, 0.2f}, {0.3f, 0.2f}}},
      {"single point", noSegments, 64, {{0.1f, 0.1f}, {0.1f, 0.1f}}},
      {"corner",
       StraightEdge({{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}),
       5,
       {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}}},
  };
  // Shared by all cases on purpose: the size check also shows that FillEdgePoints drops what the
  // previous call left in the list.
  std::vector<Vector2> list;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleMeshDataJob::FillEdgePoints(c.pointsPerEdge, c.edge.TotalLength(), c.edge.points,
                                      c.edge.segmentsLength, list);
    ASSERT_EQ(list.size(), c.expected.size());
    for (size_t i = 0; i < list.size(); ++i)
      ExpectNear(list[i], c.expected[i]);
  }
}

TEST(FillEdgePointsTest, KnobKeepsItsCurveWithinTheSampleBudget) {
  Edge knob = Model::testing::KnobPreset(0.5f, 0.2f);
  std::vector<Vector2> list;
  PuzzleMeshDataJob::FillEdgePoints(64, knob.TotalLength(), knob.points, knob.segmentsLength, list);
  ASSERT_GT(list.size(), 10u);
  EXPECT_LE(list.size(), 64u);
  ExpectNear(list.front(), {0, 0});
  ExpectNear(list.back(), {1, 0}, 1e-5f);
  float top = 0;
  for (Vector2 p : list) {
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y));
    top = std::max(top, p.y);
  }
  // The 32nd of 64 samples at an even length fraction lands close to the symmetric knob's apex.
  EXPECT_NEAR(top, 0.2f, 1e-3f);
  // Two neighbouring steps must differ in direction by more than about 0.8 degrees, since
  // cos(0.81°) is roughly 0.9999. A straighter pair means the sample between them adds nothing to
  // the shape.
  for (size_t i = 2; i < list.size(); ++i) {
    Vector2 u = (list[i - 1] - list[i - 2]).Normalized();
    Vector2 w = (list[i] - list[i - 1]).Normalized();
    EXPECT_LE(Vector2::Dot(u, w), 0.9999f) << "sample " << i - 1 << " should have been thinned";
  }
}

// --- Square pieces -----------------------------------------------------------------------------

TEST(PuzzleMeshDataJobTest, SquarePieceOutlineTrianglesAndSentinels) {
  auto data = SquareCut(6, 6);
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  ASSERT_EQ(job.PieceCount(), 36);
  // Four sides of 64 samples share their corners, so an outline holds at most 4 * 63 = 252
  // vertices. Cutting that into triangles takes 252 - 2 = 250 of them, or 750 indices.
  EXPECT_EQ(job.PointsBlockSize(), 252);
  EXPECT_EQ(job.TrianglesBlockSize(), 750);
  ExpectNear(job.MeshSize(), {9, 9});
  // An offset table with one start per side and a closing entry, 145 in all. The closing entry
  // equals the size of the data, so the range of the last side can be read like the others.
  EXPECT_EQ(job.EdgePointsIndices().size(), 36u * 4 + 1);
  EXPECT_EQ(job.EdgePointsIndices().back(), static_cast<int>(job.EdgeData().size()));
  // A flat side has a single segment, hence 144 segments for 36 pieces.
  EXPECT_EQ(job.EdgeSegmentsIndices().back(), 36 * 4);

  // Three corner cells of the board and, with 14, one from its inside (column 2, row 2).
  for (int p : {0, 5, 14, 35}) {
    SCOPED_TRACE(p);
    std::span<const Vector2> points = job.PointsBlock(p);
    EXPECT_EQ(std::count(points.begin() + 4, points.end(), Vector2{-1, -1}), 248);
    std::span<const int> tris = job.TrianglesBlock(p);
    // Vertices run clockwise from the top-left. The first triangle cuts off corner 0, the second
    // takes what is left, and both share the diagonal from 1 to 3.
    EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 6),
              (std::vector<int>{3, 0, 1, 1, 2, 3}));
    EXPECT_EQ(std::count(tris.begin() + 6, tris.end(), -1), 744);
  }
}

TEST(PuzzleMeshDataJobTest, SquarePieceRectanglesAnchorsAndPushedCorners) {
  auto data = SquareCut(6, 6);
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  struct Cell {
    int column, row;
  };
  for (Cell cell : {Cell{0, 0}, Cell{5, 0}, Cell{2, 3}, Cell{5, 5}}) {
    SCOPED_TRACE(testing::Message() << cell.column << "," << cell.row);
    // Pieces are numbered row by row: column 2, row 3 is piece 20. Its cell starts at (3.25, 4.75)
    // in mask space.
    const int p = cell.row * 6 + cell.column;
    const float c = static_cast<float>(cell.column);
    const float r = static_cast<float>(cell.row);
    // The texture rectangle is a fraction of the picture, without padding. The mask rectangle is a
    // fraction of the padded 9 x 9 layout. Neither includes the corner push: 2 * 0.000707 / 9
    // would add about 0.00016 to the mask width, far beyond kTol.
    ExpectRect(job.GetTextureRect(p), {c / 6, r / 6, 1.0f / 6, 1.0f / 6});
    ExpectRect(job.GetMaskRect(p),
               {(1.5f * c + kPad) / 9, (1.5f * r + kPad) / 9, 1.0f / 9, 1.0f / 9});
    ExpectNear(job.GetPolygonAnchorMin(p), {0, 0});
    ExpectNear(job.GetPolygonAnchorMax(p), {1, 1});

    // Clockwise from the top-left, each corner 0.001 out along its diagonal, in mask space.
    const Vector2 origin{1.5f * c + kPad, 1.5f * r + kPad};
    // y grows upwards, so the top corners are the ones with 1 + kPush. The order matters, because
    // the triangle indices refer to it.
    const std::vector<Vector2> expected = {
        origin + Vector2{-kPush, 1 + kPush}, origin + Vector2{1 + kPush, 1 + kPush},
        origin + Vector2{1 + kPush, -kPush}, origin + Vector2{-kPush, -kPush}};
    std::vector<Vector2> vertices = Vertices(job, p);
    ASSERT_EQ(vertices.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
      ExpectNear(vertices[i], expected[i], 2e-7f);
  }
  // The one named case, written out: cell (0, 0)'s top-left vertex.
  ExpectNear(Vertices(job, 0)[0], {0.25f - 0.000707f, 1.25f + 0.000707f}, 1e-6f);
  ExpectRect(job.GetMaskRect(0), {0.25f / 9, 0.25f / 9, 1.0f / 9, 1.0f / 9});
}

// --- Guards --------------------------------------------------------------------------------------

TEST(PuzzleMeshDataJobTest, TooFewPointsPerEdgeIsRaisedToTwo) {
  auto data = SquareCut(2, 2);
  for (int m : {1, 0, -3}) {
    SCOPED_TRACE(m);
    // Created anew for each value and before RunJob, so it holds just the one warning that this
    // run logs.
    engine::LogCapture log;
    PuzzleMeshDataJob job;
    RunJob(job, *data, m);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{
                  engine::Format("Mesh job: {0} points per edge cannot draw an edge; using 2", m)});
    EXPECT_EQ(job.PointsPerEdge(), 2);
    EXPECT_EQ(Vertices(job, 3).size(), 4u);
    EXPECT_EQ(Indices(job, 3), (std::vector<int>{3, 0, 1, 1, 2, 3}));
  }
}

TEST(PuzzleMeshDataJobTest, DegenerateOutlinesGiveNoNaNAndNoStrayIndices) {
  // Piece 0: two sides without points (an outline of two vertices). Piece 1: every side a single
  // point, so all four outline vertices coincide.
  PuzzleData data;
  data.rows = 1;
  data.columns = 2;
  data.polygons.resize(2);
  // The four rotations are indexed by side: 0 top, 1 right, 2 bottom, 3 left.
  auto flat = PuzzleFactory::BuildEdgeRotations(PuzzleTools::FlatEdge());
  data.polygons[0].location = {0, 0};
  // The empty top and right sides add nothing, while the bottom and left add one vertex each. Two
  // vertices cannot form a triangle, so the piece is reported and its index block stays all
  // filler.
  data.polygons[0].edges = {Edge{}, Edge{}, flat[2], flat[3]};
  data.polygons[1].location = {1, 0};
  for (Edge& edge : data.polygons[1].edges)
    edge = StraightEdge({{0.1f, 0.1f}, {0.1f, 0.1f}});

  engine::LogCapture log;
  PuzzleMeshDataJob job;
  RunJob(job, data);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{
                "Mesh job: piece 0 has an outline of 2 vertices; no mask triangles"});
  std::span<const int> none = job.TrianglesBlock(0);
  EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](int i) { return i == -1; }));

  for (int p : {0, 1}) {
    for (Vector2 v : Vertices(job, p))
      EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
    for (float f : {job.GetTextureRect(p).x, job.GetTextureRect(p).width, job.GetMaskRect(p).x})
      EXPECT_FALSE(std::isnan(f));
  }
  std::vector<Vector2> collapsed = Vertices(job, 1);
  ASSERT_EQ(collapsed.size(), 4u);
  // Side points are measured from the middle of the cell, so 0.1 becomes 0.5 + 0.1 = 0.6 from its
  // lower-left corner. Column 1 starts at 1.5 + 0.25, which puts all four vertices at (2.35,
  // 0.85).
  for (Vector2 v : collapsed)
    ExpectNear(v, {1.5f + kPad + 0.6f, kPad + 0.6f});  // nothing to push along
  // Four vertices are enough to be triangulated even when they coincide, so this piece gets its
  // two triangles, without area, and no warning. What counts is that every index stays within the
  // piece's four vertices.
  std::vector<int> indices = Indices(job, 1);
  EXPECT_EQ(indices.size(), 6u);
  for (int i : indices) {
    EXPECT_GE(i, 0);
    EXPECT_LT(i, 4);
  }

  std::unique_ptr<engine::Mesh> mesh = job.GetMesh();
  EXPECT_EQ(mesh->Problem(), "");
  // Two vertices from piece 0 and four from piece 1: a piece without triangles still adds its
  // outline to the mesh.
  EXPECT_EQ(mesh->VertexCount(), 6);
}

TEST(PuzzleMeshDataJobTest, MismatchedPolygonCountBuildsNothing) {
  auto data = SquareCut(2, 2);
  // Leaves 3 polygons for 4 cells. The job then refuses the whole puzzle rather than building the
  // pieces it has, yet scheduling it still completes without failing and GetMesh returns an empty
  // mesh, not null.
  data->polygons.pop_back();
  engine::LogCapture log;
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  EXPECT_EQ(
      log.Texts(engine::LogLevel::Error),
      std::vector<std::string>{"Mesh job: puzzle of 2 x 2 cells has 3 polygons; no pieces built"});
  EXPECT_EQ(job.PieceCount(), 0);
  EXPECT_EQ(job.GetMesh()->VertexCount(), 0);
}

// --- A knob ------------------------------------------------------------------------------------

// One row of two cells; the only inner side carries a centred knob out of cell 0's right side,
// and cell 1 takes the same curve walked backwards.
PuzzleData KnobPair() {
  PuzzleData data;
  data.rows = 1;
  data.columns = 2;
  data.polygons.resize(2);
  auto flat = PuzzleFactory::BuildEdgeRotations(PuzzleTools::FlatEdge());
  auto knob = PuzzleFactory::BuildEdgeRotations(Model::testing::KnobPreset(0.5f, 0.2f));
  data.polygons[0].location = {0, 0};
  data.polygons[0].edges = {flat[0], knob[1], flat[2], flat[3]};
  // The socket starts as cell 0's right side. Moving it by -1 in x expresses it in cell 1's own
  // coordinates, where it is the left side. Reversing is needed because both outlines run
  // clockwise: cell 0 goes down the shared side, cell 1 goes up it.
  Edge socket = knob[1];
  PuzzleTools::Move(socket, {-1, 0});
  PuzzleTools::ReverseOrder(socket);
  data.polygons[1].location = {1, 0};
  data.polygons[1].edges = {flat[0], flat[1], flat[2], socket};
  return data;
}

TEST(PuzzleMeshDataJobTest, KnobOnTheRightWidensThePiece) {
  PuzzleData data = KnobPair();
  PuzzleMeshDataJob job;
  RunJob(job, data);

  // Cell 0 reaches about 0.2 beyond its right side; pinned, the two samples nearest the apex.
  const float reach = job.GetPolygonAnchorMax(0).x;
  // The knob is 0.2 high, but 64 is an even count: the middle of samples 0 to 63 is 31.5, so the
  // apex falls between two samples and the measured reach stays just short of 1.2.
  EXPECT_GT(reach, 1.0f);
  EXPECT_NEAR(reach, 1.19985044f, 1e-6f);
  ExpectNear(job.GetPolygonAnchorMin(0), {0, 0});
  EXPECT_FLOAT_EQ(job.GetPolygonAnchorMax(0).y, 1.0f);
  // The picture is two cells wide, so the width is 1.19985 / 2, about 0.6 instead of a plain
  // cell's 0.5. The piece therefore shows part of its neighbour's picture on the knob.
  ExpectRect(job.GetTextureRect(0), {0, 0, reach / 2, 1});
  EXPECT_GT(job.GetTextureRect(0).width, 0.5f);
  // The padded layout for 2 x 1 cells measures 3 x 1.5, which gives the divisors.
  ExpectRect(job.GetMaskRect(0), {kPad / 3, kPad / 1.5f, reach / 3, 1 / 1.5f});
  // Cell 1's socket stays inside its cell.
  ExpectNear(job.GetPolygonAnchorMin(1), {0, 0});
  ExpectNear(job.GetPolygonAnchorMax(1), {1, 1});
  ExpectRect(job.GetTextureRect(1), {0.5f, 0, 0.5f, 1});

  // Pinned counts: the thinning keeps the straight sides at their ends.
  std::vector<Vector2> knobVertices = Vertices(job, 0);
  std::vector<Vector2> socketVertices = Vertices(job, 1);
  // 56 of the knob's 64 samples survive the thinning, both corners of that side included. The
  // top-left and bottom-left corners make 58, and a full triangulation then has 56 triangles.
  EXPECT_EQ(knobVertices.size(), 58u);
  EXPECT_EQ(socketVertices.size(), 58u);
  EXPECT_EQ(Indices(job, 0).size(), 3 * (knobVertices.size() - 2));
  EXPECT_EQ(Indices(job, 1).size(), 3 * (socketVertices.size() - 2));
  // The knob's samples start at cell 0's top-right corner, pushed up and out; its first and last
  // samples off the corners are pinned.
  ExpectNear(knobVertices[1], {1.25069952f, 1.25071454f}, 1e-6f);
  ExpectNear(knobVertices[2], {1.25159109f, 1.22221649f}, 1e-6f);
  ExpectNear(knobVertices[56], {1.25069952f, 0.249285415f}, 1e-6f);
  ExpectNear(knobVertices[57], {kPad - kPush, kPad - kPush}, 2e-7f);
}

// --- Shipped presets
// -------------------------------------------------------------------------------

double OutlineArea(const std::vector<Vector2>& ring) {
  // SignedArea is negative for clockwise rings, which is what the job produces, so the sign is
  // dropped before comparing with summed triangle areas.
  return std::fabs(Model::testing::SignedArea(ring));
}

TEST(PuzzleMeshDataJobTest, ShippedCutTriangulatesEveryOutlineExactly) {
  auto data = PuzzleFactory::FromEdgePresets(6, 6, ShippedEdges(), 7, "pic", "pieces_36");
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  for (int p = 0; p < job.PieceCount(); ++p) {
    SCOPED_TRACE(p);
    std::vector<Vector2> ring = Vertices(job, p);
    std::vector<int> indices = Indices(job, p);
    ASSERT_GE(ring.size(), 4u);
    EXPECT_LT(Model::testing::SignedArea(ring), 0.0) << "clockwise";
    // Checked before the triangles, because the count and area rules below hold for an outline
    // that does not cross itself.
    EXPECT_TRUE(Model::testing::IsSimple(ring, true));
    // Each ear removes one vertex until a triangle is left, so n vertices give n - 2 triangles. A
    // smaller count means the cutting stopped early.
    ASSERT_EQ(indices.size(), 3 * (ring.size() - 2)) << "an ear for every pass";
    double area = 0;
    for (size_t t = 0; t < indices.size(); t += 3) {
      Vector2 a = ring[static_cast<size_t>(indices[t])];
      Vector2 b = ring[static_cast<size_t>(indices[t + 1])];
      Vector2 c = ring[static_cast<size_t>(indices[t + 2])];
      EXPECT_LE(Cross(a, b, c), 1e-9) << "triangle " << t / 3 << " keeps the clockwise order";
      area += std::fabs(Cross(a, b, c)) / 2;
    }
    // Triangles that overlap or leave holes would not add up to the outline's area.
    EXPECT_NEAR(area, OutlineArea(ring), 1e-5);
    // The grown outline encloses the cell's share: a bit more than its area from the bounds.
    const Rect bounds = job.GetMaskRect(p);
    // The mask rectangle is a fraction of the 9 x 9 layout; multiplying by 9 on both axes brings
    // it back to cell units, the ones the area is in.
    EXPECT_LE(area, bounds.width * 9 * bounds.height * 9 + 1e-3);
  }
}

TEST(PuzzleMeshDataJobTest, NeighboursSampleTheirSharedSideFromTheSameCurve) {
  auto data = PuzzleFactory::FromEdgePresets(6, 6, ShippedEdges(), 3, "pic", "pieces_36");
  std::vector<Vector2> first;
  std::vector<Vector2> second;
  int compared = 0;
  for (int p = 0; p < 36; ++p) {
    const Polygon& polygon = data->polygons[static_cast<size_t>(p)];
    for (int side : {0, 1}) {  // the neighbour above and the one to the right
      const Vector2 step = static_cast<Vector2>(PuzzleFactory::DirectionFromEdgeIndex(side));
      const int column = polygon.location.x + static_cast<int>(step.x);
      const int row = polygon.location.y + static_cast<int>(step.y);
      // Looking only up and right visits each inner side once, and no lower bound is needed
      // because neither step is negative. On 6 x 6 cells that makes 2 * 6 * 5 = 60 comparisons.
      if (column > 5 || row > 5) continue;
      const Edge& mine = polygon[side];
      // The facing side is two further on: top (0) meets bottom (2), right (1) meets left (3). Its
      // points are in the neighbour's coordinates and run the other way, hence the shift by step
      // and the reversal below.
      const Edge& theirs = data->polygons[static_cast<size_t>(row * 6 + column)][side + 2];
      PuzzleMeshDataJob::FillEdgePoints(64, mine.TotalLength(), mine.points, mine.segmentsLength,
                                        first);
      PuzzleMeshDataJob::FillEdgePoints(64, theirs.TotalLength(), theirs.points,
                                        theirs.segmentsLength, second);
      // Same ends, each side's samples on the other's polyline, similar counts.
      for (Vector2& point : second)
        point += step;
      std::reverse(second.begin(), second.end());
      ExpectNear(first.front(), second.front(), 1e-5f);
      ExpectNear(first.back(), second.back(), 1e-5f);
      EXPECT_LE(std::abs(static_cast<int>(first.size()) - static_cast<int>(second.size())), 2);
      size_t matched = 0;
      for (Vector2 point : first) {
        for (Vector2 other : second) {
          if (Vector2::Distance(point, other) < 1e-5f) {
            ++matched;
            break;
          }
        }
      }
      // Up to four samples may lack a partner, because the thinning runs from opposite ends and
      // need not keep the same ones.
      EXPECT_GE(matched + 4, first.size()) << "cell " << p << " side " << side;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 60);
}

TEST(PuzzleMeshDataJobTest, MeshJoinsEveryPieceRunAndLogsOnce) {
  auto data = PuzzleFactory::FromEdgePresets(4, 5, ShippedEdges(), 11, "pic", "pieces_20");
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  // Starts after RunJob, so only what GetMesh logs is counted.
  engine::LogCapture log;
  std::unique_ptr<engine::Mesh> mesh = job.GetMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->Problem(), "");

  size_t base = 0;
  size_t indexAt = 0;
  // Seeded from a real vertex. Starting at zero would hold the minimum at zero, since the layout
  // lies on the positive side of both axes.
  Vector2 low = Vertices(job, 0).at(0);
  Vector2 high = low;
  for (int p = 0; p < job.PieceCount(); ++p) {
    SCOPED_TRACE(p);
    std::vector<Vector2> run = Vertices(job, p);
    std::vector<int> local = Indices(job, p);
    for (size_t i = 0; i < run.size(); ++i) {
      const engine::Vector3 v = mesh->Vertices()[base + i];
      // Compared without tolerance: the mesh is expected to take over the job's vertices as they
      // are, in piece order.
      EXPECT_EQ(v.x, run[i].x);
      EXPECT_EQ(v.y, run[i].y);
      EXPECT_EQ(v.z, 0.0f);
      low = {std::min(low.x, v.x), std::min(low.y, v.y)};
      high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    for (int i : local) {
      const uint32_t index = mesh->Indices()[indexAt++];
      // Indices are shifted by the number of vertices before the piece. If piece 0 had 60
      // vertices, local index 3 of piece 1 would become 63.
      EXPECT_EQ(index, base + static_cast<uint32_t>(i));
      EXPECT_LT(index, base + run.size()) << "inside its own run";
    }
    base += run.size();
  }
  EXPECT_EQ(static_cast<size_t>(mesh->VertexCount()), base);
  EXPECT_EQ(static_cast<size_t>(mesh->IndexCount()), indexAt);
  // The bounds hug the knobs of the outermost pieces, inside the padded layout.
  EXPECT_EQ(mesh->GetBounds().min, (engine::Vector3{low.x, low.y, 0.0f}));
  EXPECT_EQ(mesh->GetBounds().max, (engine::Vector3{high.x, high.y, 0.0f}));
  EXPECT_GT(low.x, 0.0f);
  EXPECT_LT(high.x, job.MeshSize().x);

  std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
  ASSERT_EQ(lines.size(), 1u);
  // The elapsed time differs from run to run, so only its form is matched, while the vertex count
  // has to be right.
  EXPECT_TRUE(std::regex_match(
      lines[0], std::regex("Mesh created in [0-9]+ms\\. Verts: " + std::to_string(base))))
      << lines[0];
}

TEST(PuzzleMeshDataJobTest, SameResultsOnOneWorkerAllWorkersAndInline) {
  auto data = PuzzleFactory::FromEdgePresets(10, 10, ShippedEdges(), 5, "pic", "pieces_100");
  PuzzleMeshDataJob inlineJob;
  RunJob(inlineJob, *data, 64, 1, true);
  // At least 4 workers, so that pieces are spread over several threads even on a machine with few
  // cores.
  const size_t many = std::max<size_t>(engine::JobSystem::DefaultWorkerCount(), 4);
  for (size_t workers : {size_t{1}, many}) {
    SCOPED_TRACE(workers);
    PuzzleMeshDataJob job;
    RunJob(job, *data, 64, workers, false);
    ASSERT_EQ(job.PieceCount(), 100);
    for (int p = 0; p < 100; ++p) {
      std::span<const Vector2> a = job.PointsBlock(p);
      std::span<const Vector2> b = inlineJob.PointsBlock(p);
      // Whole blocks are compared, filler included. An item that wrote into another piece's block,
      // or a result that hung on the order of the items, would show up here.
      ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << p;
      std::span<const int> ta = job.TrianglesBlock(p);
      std::span<const int> tb = inlineJob.TrianglesBlock(p);
      ASSERT_TRUE(std::equal(ta.begin(), ta.end(), tb.begin(), tb.end())) << p;
      EXPECT_EQ(job.GetTextureRect(p), inlineJob.GetTextureRect(p));
      EXPECT_EQ(job.GetMaskRect(p), inlineJob.GetMaskRect(p));
      EXPECT_EQ(job.GetPolygonAnchorMin(p), inlineJob.GetPolygonAnchorMin(p));
      EXPECT_EQ(job.GetPolygonAnchorMax(p), inlineJob.GetPolygonAnchorMax(p));
    }
  }
}

TEST(PuzzleMeshDataJobTest, DisposeFreesAndInitStartsAgain) {
  auto data = SquareCut(3, 3);
  PuzzleMeshDataJob job;
  RunJob(job, *data);
  job.Dispose();
  EXPECT_EQ(job.PieceCount(), 0);
  EXPECT_TRUE(job.EdgeData().empty());
  EXPECT_EQ(job.GetMesh()->VertexCount(), 0);
  // The same job object takes a puzzle of another size. The temporary data lives until the end of
  // this statement, which is enough because RunJob waits for the work to finish.
  RunJob(job, *SquareCut(2, 3));
  EXPECT_EQ(job.PieceCount(), 6);
  // 3 columns and 2 rows at a pitch of 1.5, and below 6 squares with 4 vertices each.
  ExpectNear(job.MeshSize(), {4.5f, 3});
  EXPECT_EQ(job.GetMesh()->VertexCount(), 24);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Jobs
