#include "puzzle/geometry/puzzle_mesh_data_job.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"

namespace Veltrane::TesselonEngine::Jobs {

using engine::Vector2;
using Model::BezierPoint;

namespace {

// Above this, two successive sample directions count as one straight run.
constexpr float kStraightDot = 0.9999f;
const Vector2 kNoPoint{-1.0f, -1.0f};

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

int Sign(float value) {
  return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0);
}

bool IsZero(Vector2 v) {
  return v.x == 0.0f && v.y == 0.0f;
}

// Gives the memory back; clear() would keep it.
template <class T>
void Free(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

// The cubic of one segment by repeated linear interpolation.
Vector2 SegmentPoint(const BezierPoint& from, const BezierPoint& to, float t) {
  Vector2 p0 = from.position;
  Vector2 p1 = from.position + from.rightControlPoint;
  Vector2 p2 = to.position + to.leftControlPoint;
  Vector2 p3 = to.position;
  Vector2 a = Vector2::Lerp(p0, p1, t);
  Vector2 b = Vector2::Lerp(p1, p2, t);
  Vector2 c = Vector2::Lerp(p2, p3, t);
  Vector2 d = Vector2::Lerp(a, b, t);
  Vector2 e = Vector2::Lerp(b, c, t);
  return Vector2::Lerp(d, e, t);
}

// Drops the middle of the last three samples when they run straight on. A sample that coincides
// with a neighbour has no direction; it is dropped too, so the outline never holds a zero-length
// side (whose corner would have no bisector).
void ThinLastSamples(std::vector<Vector2>& list) {
  size_t n = list.size();
  if (n < 3) return;
  Vector2 u = (list[n - 2] - list[n - 3]).Normalized();
  Vector2 w = (list[n - 1] - list[n - 2]).Normalized();
  if (IsZero(u) || IsZero(w) || Vector2::Dot(u, w) > kStraightDot) list.erase(list.end() - 2);
}

// Whether any of the points [first, last) lies strictly inside the clockwise triangle whose
// corners and sides are given: all three of (C - P) x (X - P), (S - C) x (X - C) and
// (P - S) x (X - S) negative. Written without branches so that the compiler vectorises it.
bool AnyStrictlyInside(const float* xs, const float* ys, int first, int last, Vector2 P, Vector2 C,
                       Vector2 S, Vector2 pc, Vector2 cs, Vector2 sp) {
  int any = 0;
  for (int j = first; j < last; ++j) {
    const float x = xs[j];
    const float y = ys[j];
    const float c1 = pc.x * (y - P.y) - pc.y * (x - P.x);
    const float c2 = cs.x * (y - C.y) - cs.y * (x - C.x);
    const float c3 = sp.x * (y - S.y) - sp.y * (x - S.x);
    any |= (c1 < 0.0f) & (c2 < 0.0f) & (c3 < 0.0f);
  }
  return any != 0;
}

// The first entry of the ring, other than the three skipped, strictly inside the clockwise
// triangle P, C, S, or -1. Blocks are screened whole, then the one that answers is searched entry
// by entry with the same arithmetic.
int FindStrictlyInside(Vector2 P, Vector2 C, Vector2 S, const float* xs, const float* ys, int count,
                       std::array<int, 3> skipped) {
  constexpr int kBlock = 32;
  const Vector2 pc = C - P;
  const Vector2 cs = S - C;
  const Vector2 sp = P - S;
  for (int first = 0; first < count; first += kBlock) {
    const int last = std::min(first + kBlock, count);
    if (!AnyStrictlyInside(xs, ys, first, last, P, C, S, pc, cs, sp)) continue;
    for (int j = first; j < last; ++j) {
      if (j == skipped[0] || j == skipped[1] || j == skipped[2]) continue;
      if (AnyStrictlyInside(xs, ys, j, j + 1, P, C, S, pc, cs, sp)) return j;
    }
  }
  return -1;
}

}  // namespace

void PuzzleMeshDataJob::FillEdgePoints(int pointsPerEdge, float totalLength,
                                       std::span<const BezierPoint> points,
                                       std::span<const float> segments,
                                       std::vector<Vector2>& list) {
  list.clear();
  if (pointsPerEdge < 1 || points.empty()) return;
  const size_t segmentCount = std::min(points.size() - 1, segments.size());
  if (segmentCount == 0 || !(totalLength > 0.0f) || !std::isfinite(totalLength)) {
    // Nothing to walk along: the ends are all that can be drawn.
    list.push_back(points.front().position);
    if (pointsPerEdge > 1) list.push_back(points.back().position);
    return;
  }

  const float step = pointsPerEdge > 1 ? 1.0f / static_cast<float>(pointsPerEdge - 1) : 0.0f;
  float d = 0.0f;
  size_t current = 0;
  for (int sample = 0; sample < pointsPerEdge; ++sample) {
    float f = segments[current] / totalLength;
    while (d > f) {
      if (current == segmentCount - 1) {
        d = f;
      } else {
        d -= f;
        ++current;
        f = segments[current] / totalLength;
      }
    }
    // A segment of no length is a single point.
    float t = f > 0.0f ? d / f : 0.0f;
    list.push_back(SegmentPoint(points[current], points[current + 1], t));
    ThinLastSamples(list);
    d += step;
  }
}

void PuzzleMeshDataJob::Init(const Model::PuzzleData& puzzleData, float puzzlePiecePaddingSize) {
  Dispose();
  pointsPerEdge_ = maxPointsPerEdge;
  if (pointsPerEdge_ < kMinPointsPerEdge) {
    engine::Log::Warning("Mesh job: {0} points per edge cannot draw an edge; using {1}",
                         maxPointsPerEdge, kMinPointsPerEdge);
    pointsPerEdge_ = kMinPointsPerEdge;
  }

  const int columns = std::max(puzzleData.columns, 0);
  const int rows = std::max(puzzleData.rows, 0);
  const size_t pieces = static_cast<size_t>(columns) * static_cast<size_t>(rows);
  if (pieces != puzzleData.polygons.size()) {
    engine::Log::Error("Mesh job: puzzle of {0} x {1} cells has {2} polygons; no pieces built",
                       columns, rows, puzzleData.polygons.size());
  }
  const size_t n = pieces == puzzleData.polygons.size() ? pieces : 0;

  puzzleSize = {columns, rows};
  puzzlePiecePadding = puzzlePiecePaddingSize;
  const float cellSide = 1.0f + 2.0f * puzzlePiecePaddingSize;
  meshSize = {static_cast<float>(columns) * cellSide, static_cast<float>(rows) * cellSide};
  polygonStrength = kPolygonStrength;

  textureRects.assign(n * 4, 0.0f);
  maskRects.assign(n * 4, 0.0f);
  anchorMin.assign(n, Vector2{});
  anchorMax.assign(n, Vector2{});
  allPoints.assign(n * static_cast<size_t>(PointsBlockSize()), Vector2{});
  triangles.assign(n * static_cast<size_t>(TrianglesBlockSize()), 0);

  edgePointsIndices.reserve(n * 4 + 1);
  edgeSegmentsIndices.reserve(n * 4 + 1);
  edgeSegmentsLength.reserve(n * 4);
  for (size_t p = 0; p < n; ++p) {
    for (const Model::Edge& edge : puzzleData.polygons[p].edges) {
      edgePointsIndices.push_back(static_cast<int>(edgeData.size()));
      edgeData.insert(edgeData.end(), edge.points.begin(), edge.points.end());
      edgeSegmentsIndices.push_back(static_cast<int>(edgeSegmentsData.size()));
      edgeSegmentsData.insert(edgeSegmentsData.end(), edge.segmentsLength.begin(),
                              edge.segmentsLength.end());
      edgeSegmentsLength.push_back(edge.TotalLength());
    }
  }
  edgePointsIndices.push_back(static_cast<int>(edgeData.size()));
  edgeSegmentsIndices.push_back(static_cast<int>(edgeSegmentsData.size()));
}

void PuzzleMeshDataJob::PrepareWorkers(size_t workerCount) {
  const size_t m = static_cast<size_t>(pointsPerEdge_);
  const size_t outline = static_cast<size_t>(std::max(PointsBlockSize(), 0));
  scratch_.resize(std::max<size_t>(workerCount, 1));
  for (WorkerScratch& scratch : scratch_) {
    for (std::vector<Vector2>& side : scratch.sides)
      side.reserve(m);
    scratch.outline.reserve(outline);
    scratch.remaining.reserve(outline);
    scratch.ringX.reserve(outline);
    scratch.ringY.reserve(outline);
    scratch.memo.reserve(outline);
    scratch.clipped.reserve(outline);
  }
}

engine::JobHandle PuzzleMeshDataJob::Schedule(engine::JobSystem& jobs) {
  PrepareWorkers(jobs.WorkerCount());
  return jobs.Schedule(
      static_cast<size_t>(PieceCount()),
      [this](size_t item, size_t worker) { Execute(static_cast<int>(item), worker); }, 1);
}

void PuzzleMeshDataJob::Execute(int polygonIndex, size_t workerIndex) {
  if (polygonIndex < 0 || polygonIndex >= PieceCount()) {
    throw std::out_of_range("mesh job: no such piece");
  }
  WorkerScratch& scratch = scratch_.at(workerIndex);
  const size_t p = static_cast<size_t>(polygonIndex);

  for (size_t k = 0; k < 4; ++k) {
    const size_t e = p * 4 + k;
    const auto pointsFrom = static_cast<size_t>(edgePointsIndices[e]);
    const auto pointsTo = static_cast<size_t>(edgePointsIndices[e + 1]);
    const auto segmentsFrom = static_cast<size_t>(edgeSegmentsIndices[e]);
    const auto segmentsTo = static_cast<size_t>(edgeSegmentsIndices[e + 1]);
    FillEdgePoints(pointsPerEdge_, edgeSegmentsLength[e],
                   std::span(edgeData).subspan(pointsFrom, pointsTo - pointsFrom),
                   std::span(edgeSegmentsData).subspan(segmentsFrom, segmentsTo - segmentsFrom),
                   scratch.sides[k]);
  }

  const int columns = puzzleSize.x;
  const int rows = puzzleSize.y;
  const int column = polygonIndex % columns;
  const int row = polygonIndex / columns;
  const Vector2 toGrid{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};

  // Outline: each side without its last sample, which is the next side's first.
  std::vector<Vector2>& outline = scratch.outline;
  outline.clear();
  for (const std::vector<Vector2>& side : scratch.sides) {
    for (size_t i = 0; i + 1 < side.size(); ++i)
      outline.push_back(side[i] + toGrid);
  }

  // Bounds in the cell frame, from the cell centre, which every piece covers.
  Vector2 min{};
  Vector2 max{};
  for (const std::vector<Vector2>& side : scratch.sides) {
    for (Vector2 point : side) {
      if (!std::isnan(point.x)) {
        min.x = std::min(min.x, point.x);
        max.x = std::max(max.x, point.x);
      }
      if (!std::isnan(point.y)) {
        min.y = std::min(min.y, point.y);
        max.y = std::max(max.y, point.y);
      }
    }
  }
  const Vector2 a = min + Vector2{0.5f, 0.5f};
  const Vector2 b = max + Vector2{0.5f, 0.5f};
  const float columnsF = static_cast<float>(columns);
  const float rowsF = static_cast<float>(rows);
  const float pad = puzzlePiecePadding;
  const float cellSide = 1.0f + 2.0f * pad;

  float* texture = &textureRects[p * 4];
  texture[0] = (static_cast<float>(column) + a.x) / columnsF;
  texture[1] = (static_cast<float>(row) + a.y) / rowsF;
  texture[2] = (b.x - a.x) / columnsF;
  texture[3] = (b.y - a.y) / rowsF;

  float* mask = &maskRects[p * 4];
  mask[0] = (static_cast<float>(column) * cellSide + pad + a.x) / meshSize.x;
  mask[1] = (static_cast<float>(row) * cellSide + pad + a.y) / meshSize.y;
  mask[2] = (b.x - a.x) / meshSize.x;
  mask[3] = (b.y - a.y) / meshSize.y;

  anchorMin[p] = a;
  anchorMax[p] = b;

  // Mesh vertices: every corner pushed outwards along its bisector, then into mask space. For a
  // clockwise outline the cross product is positive at a convex corner, where the bisector points
  // inwards, and negative at a reflex one, where it points outwards; either way the vertex moves
  // out. On a straight run the bisector is zero and the vertex stays.
  const Vector2 toMask{2.0f * pad * static_cast<float>(column) + pad,
                       2.0f * pad * static_cast<float>(row) + pad};
  const size_t n = outline.size();
  const size_t block = static_cast<size_t>(PointsBlockSize());
  Vector2* vertices = &allPoints[p * block];
  for (size_t i = 0; i < n; ++i) {
    const Vector2 c = outline[i];
    const Vector2 toPrevious = outline[(i + n - 1) % n] - c;
    const Vector2 toNext = outline[(i + 1) % n] - c;
    const Vector2 h = (toPrevious.Normalized() + toNext.Normalized()).Normalized();
    const float sigma = static_cast<float>(Sign(Cross(toPrevious, toNext)));
    vertices[i] = c - h * sigma * polygonStrength + toMask;
  }
  std::fill(vertices + n, vertices + block, kNoPoint);

  Triangulate(polygonIndex, std::span<const Vector2>(vertices, n), scratch);
}

void PuzzleMeshDataJob::Triangulate(int polygonIndex, std::span<const Vector2> vertices,
                                    WorkerScratch& scratch) {
  constexpr int kReflex = -2;
  const size_t block = static_cast<size_t>(TrianglesBlockSize());
  int* out = &triangles[static_cast<size_t>(polygonIndex) * block];
  int* const end = out + block;
  const int n = static_cast<int>(vertices.size());
  if (n < 3) {
    engine::Log::Warning("Mesh job: piece {0} has an outline of {1} vertices; no mask triangles",
                         polygonIndex, n);
    std::fill(out, end, -1);
    return;
  }

  std::vector<int>& remaining = scratch.remaining;
  std::vector<float>& ringX = scratch.ringX;
  std::vector<float>& ringY = scratch.ringY;
  remaining.clear();
  ringX.clear();
  ringY.clear();
  for (int i = 0; i < n; ++i) {
    remaining.push_back(i);
    ringX.push_back(vertices[static_cast<size_t>(i)].x);
    ringY.push_back(vertices[static_cast<size_t>(i)].y);
  }
  scratch.memo.assign(static_cast<size_t>(n), CornerMemo{});
  scratch.clipped.assign(static_cast<size_t>(n), 0);

  // One ear per pass, each pass scanning from the first entry, and a bounded number of passes:
  // an outline that crosses itself may offer no ear at all, and then keeps what has been cut so
  // far. The memo only skips tests whose answer cannot have changed, so the ears are the same as
  // without it.
  const int maxPasses = 2 * n + 2;
  int passes = 0;
  while (remaining.size() >= 4) {
    const int count = static_cast<int>(remaining.size());
    for (int i = 0; i < count; ++i) {
      const int prevEntry = i == 0 ? count - 1 : i - 1;
      const int nextEntry = i == count - 1 ? 0 : i + 1;
      const int prev = remaining[static_cast<size_t>(prevEntry)];
      const int cur = remaining[static_cast<size_t>(i)];
      const int next = remaining[static_cast<size_t>(nextEntry)];
      CornerMemo& memo = scratch.memo[static_cast<size_t>(cur)];
      if (memo.prev == prev && memo.next == next) {
        if (memo.blocker == kReflex) continue;
        if (memo.blocker >= 0 && !scratch.clipped[static_cast<size_t>(memo.blocker)]) continue;
      }
      memo.prev = prev;
      memo.next = next;
      memo.blocker = -1;

      const Vector2 P = vertices[static_cast<size_t>(prev)];
      const Vector2 C = vertices[static_cast<size_t>(cur)];
      const Vector2 S = vertices[static_cast<size_t>(next)];
      if (Cross(P - C, S - C) < 0.0f) {  // reflex
        memo.blocker = kReflex;
        continue;
      }
      const int inside =
          FindStrictlyInside(P, C, S, ringX.data(), ringY.data(), count, {prevEntry, i, nextEntry});
      if (inside >= 0) {
        memo.blocker = remaining[static_cast<size_t>(inside)];
        continue;
      }

      *out++ = prev;
      *out++ = cur;
      *out++ = next;
      scratch.clipped[static_cast<size_t>(cur)] = 1;
      remaining.erase(remaining.begin() + i);
      ringX.erase(ringX.begin() + i);
      ringY.erase(ringY.begin() + i);
      break;
    }
    if (++passes >= maxPasses) break;
  }
  *out++ = remaining[0];
  *out++ = remaining[1];
  *out++ = remaining[2];
  std::fill(out, end, -1);
}

engine::Rect PuzzleMeshDataJob::GetTextureRect(int polygonIndex) const {
  const float* r = &textureRects.at(static_cast<size_t>(polygonIndex) * 4);
  return {r[0], r[1], r[2], r[3]};
}

engine::Rect PuzzleMeshDataJob::GetMaskRect(int polygonIndex) const {
  const float* r = &maskRects.at(static_cast<size_t>(polygonIndex) * 4);
  return {r[0], r[1], r[2], r[3]};
}

Vector2 PuzzleMeshDataJob::GetPolygonAnchorMin(int polygonIndex) const {
  return anchorMin.at(static_cast<size_t>(polygonIndex));
}

Vector2 PuzzleMeshDataJob::GetPolygonAnchorMax(int polygonIndex) const {
  return anchorMax.at(static_cast<size_t>(polygonIndex));
}

std::span<const Vector2> PuzzleMeshDataJob::PointsBlock(int polygonIndex) const {
  const size_t block = static_cast<size_t>(PointsBlockSize());
  return std::span(allPoints).subspan(static_cast<size_t>(polygonIndex) * block, block);
}

std::span<const int> PuzzleMeshDataJob::TrianglesBlock(int polygonIndex) const {
  const size_t block = static_cast<size_t>(TrianglesBlockSize());
  return std::span(triangles).subspan(static_cast<size_t>(polygonIndex) * block, block);
}

std::unique_ptr<engine::Mesh> PuzzleMeshDataJob::GetMesh() const {
  const auto started = std::chrono::steady_clock::now();
  std::vector<engine::Vector3> positions;
  std::vector<uint32_t> indices;
  positions.reserve(allPoints.size());
  indices.reserve(triangles.size());

  const size_t pointsBlock = static_cast<size_t>(PointsBlockSize());
  const size_t trianglesBlock = static_cast<size_t>(TrianglesBlockSize());
  const size_t blocks = pointsBlock > 0 ? allPoints.size() / pointsBlock : 0;
  for (size_t p = 0; p < blocks; ++p) {
    const auto base = static_cast<uint32_t>(positions.size());
    for (size_t i = 0; i < pointsBlock; ++i) {
      const Vector2 point = allPoints[p * pointsBlock + i];
      if (point == kNoPoint) break;
      positions.push_back({point.x, point.y, 0.0f});
    }
    for (size_t i = 0; i < trianglesBlock; ++i) {
      const int index = triangles[p * trianglesBlock + i];
      if (index == -1) break;
      indices.push_back(base + static_cast<uint32_t>(index));
    }
  }

  auto mesh = std::make_unique<engine::Mesh>();
  const size_t vertexCount = positions.size();
  mesh->SetVertices(std::move(positions));
  mesh->SetIndices(std::move(indices));
  mesh->RecalculateBounds();
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  engine::Log::Info("Mesh created in {0}ms. Verts: {1}", static_cast<int64_t>(elapsed.count()),
                    vertexCount);
  return mesh;
}

void PuzzleMeshDataJob::Dispose() {
  Free(edgeData);
  Free(edgePointsIndices);
  Free(edgeSegmentsData);
  Free(edgeSegmentsIndices);
  Free(edgeSegmentsLength);
  Free(textureRects);
  Free(maskRects);
  Free(anchorMin);
  Free(anchorMax);
  Free(allPoints);
  Free(triangles);
  Free(scratch_);
  polygonStrength = 0.0f;
  meshSize = {};
  puzzlePiecePadding = 0.0f;
  puzzleSize = {};
}

}  // namespace Veltrane::TesselonEngine::Jobs
