#pragma once
// The piece outline and mask mesh job. One work item per piece samples the polygon's four edges,
// and writes the piece's picture rectangle, its rectangle in the mask layout, its bounds relative
// to its cell, its outline grown by `polygonStrength` and an ear-clipped triangulation of it.
// GetMesh then joins every piece's triangles into the one mesh the mask atlas is rendered from.
//
// Spaces: the cell frame is the polygon's own (unit square centred on the origin); grid space puts
// cell (column, row) at [column, column + 1] x [row, row + 1]; mask space gives every cell a padded
// square of side 1 + 2 * pad, with the cell's unit square inset by pad, so it measures
// meshSize = (columns, rows) * (1 + 2 * pad).
//
// Lifecycle (main thread): set maxPointsPerEdge, Init, Schedule, poll / complete the handle, read
// the results, Dispose. Between scheduling and completion only the work items touch the job: each
// reads the inputs, which Init wrote and nothing changes afterwards, and writes only its own entry
// of the per-piece outputs and its own fixed-size blocks of allPoints and triangles; slots after a
// piece's last vertex hold (-1, -1) and slots after its last triangle hold -1. Scratch lists are
// kept per worker of the job system and reused, so a work item allocates nothing.
//
// The job object must outlive the scheduled job: the items call back into it.

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/job_system.h"
#include "engine/render/mesh.h"
#include "puzzle/geometry/bezier_point.h"
#include "puzzle/geometry/puzzle_data.h"

namespace Veltrane::TesselonEngine::Jobs {

class PuzzleMeshDataJob {
 public:
  static constexpr float kPolygonStrength = 0.001f;
  // Two samples, the edge's ends, are the fewest an edge can be drawn with.
  static constexpr int kMinPointsPerEdge = 2;

  // Samples per edge (M). The board sets it from its tuning table before Init.
  int maxPointsPerEdge = 64;

  // Flattens the puzzle's edges and allocates the zero-filled outputs for rows * columns pieces.
  // An M below kMinPointsPerEdge is raised to it with a warning. A puzzle whose polygon count is
  // not rows * columns is refused with an error and leaves the job with no pieces.
  void Init(const Model::PuzzleData& puzzleData, float puzzlePiecePaddingSize);

  // Sizes the per-worker scratch; Schedule calls it. Needed only when scheduling Execute by hand.
  void PrepareWorkers(size_t workerCount);
  // Schedules one item per piece with a batch size of 1.
  engine::JobHandle Schedule(engine::JobSystem& jobs);
  // Computes every output of piece polygonIndex using the scratch of worker workerIndex. Throws
  // std::out_of_range for a piece or worker the job was not prepared for.
  void Execute(int polygonIndex, size_t workerIndex);

  // Results, main thread, after completion.
  engine::Rect GetTextureRect(int polygonIndex) const;
  engine::Rect GetMaskRect(int polygonIndex) const;
  engine::Vector2 GetPolygonAnchorMin(int polygonIndex) const;
  engine::Vector2 GetPolygonAnchorMax(int polygonIndex) const;
  // Every piece's vertices (x, y, 0) in mask space, run after run, and its triangles offset into
  // its run, with its bounds fitted to them. Logs "Mesh created in {0}ms. Verts: {1}".
  std::unique_ptr<engine::Mesh> GetMesh() const;

  // Frees every container and the scratch; the job can be Init-ed again afterwards.
  void Dispose();

  int PieceCount() const { return static_cast<int>(anchorMin.size()); }
  int PointsPerEdge() const { return pointsPerEdge_; }
  // 4M - 4 vertex slots and 12M - 18 index slots per piece: the most an outline can need.
  int PointsBlockSize() const { return 4 * pointsPerEdge_ - 4; }
  int TrianglesBlockSize() const { return 12 * pointsPerEdge_ - 18; }
  std::span<const engine::Vector2> PointsBlock(int polygonIndex) const;
  std::span<const int> TrianglesBlock(int polygonIndex) const;
  engine::Vector2 MeshSize() const { return meshSize; }
  const std::vector<Model::BezierPoint>& EdgeData() const { return edgeData; }
  const std::vector<int>& EdgePointsIndices() const { return edgePointsIndices; }
  const std::vector<int>& EdgeSegmentsIndices() const { return edgeSegmentsIndices; }

  // Samples one edge into `list` (cleared first): pointsPerEdge samples spaced evenly by length
  // across segments and evenly in t within a segment, from the start point to the end point;
  // nearly straight runs are thinned to their ends as the samples are added. An edge without a
  // usable length (no segment, total length zero or not finite) gives its two ends.
  static void FillEdgePoints(int pointsPerEdge, float totalLength,
                             std::span<const Model::BezierPoint> points,
                             std::span<const float> segments, std::vector<engine::Vector2>& list);

 private:
  // What the ear clipping last found at a corner, valid while the corner keeps the same two
  // neighbours: reflex, or blocked by a vertex (which stays a blocker until it is clipped).
  struct CornerMemo {
    int prev = -1;
    int next = -1;
    int blocker = -1;  // -2 reflex, a blocking vertex's index, or -1 for nothing known
  };
  struct WorkerScratch {
    std::array<std::vector<engine::Vector2>, 4> sides;
    std::vector<engine::Vector2> outline;  // grid space, before the push
    std::vector<int> remaining;            // ear clipping's list of vertex indices
    std::vector<float> ringX;              // the positions of `remaining`, in step with it
    std::vector<float> ringY;
    std::vector<CornerMemo> memo;  // per vertex
    std::vector<char> clipped;     // per vertex
  };

  void Triangulate(int polygonIndex, std::span<const engine::Vector2> vertices,
                   WorkerScratch& scratch);

  int pointsPerEdge_ = 0;  // M as Init found it, after the lower bound

  // Shared inputs.
  float polygonStrength = 0.0f;
  engine::Vector2 meshSize;
  float puzzlePiecePadding = 0.0f;
  engine::Vector2Int puzzleSize;
  std::vector<Model::BezierPoint> edgeData;
  std::vector<int> edgePointsIndices;  // 4N + 1
  std::vector<float> edgeSegmentsData;
  std::vector<int> edgeSegmentsIndices;   // 4N + 1
  std::vector<float> edgeSegmentsLength;  // 4N

  // Per-piece outputs.
  std::vector<float> textureRects;  // N x (x, y, width, height)
  std::vector<float> maskRects;     // N x (x, y, width, height)
  std::vector<engine::Vector2> anchorMin;
  std::vector<engine::Vector2> anchorMax;
  std::vector<engine::Vector2> allPoints;  // N blocks of 4M - 4
  std::vector<int> triangles;              // N blocks of 12M - 18

  std::vector<WorkerScratch> scratch_;
};

}  // namespace Veltrane::TesselonEngine::Jobs
