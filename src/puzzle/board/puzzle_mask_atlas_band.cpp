/*
 * Turns a mask mesh into the smaller mesh of the pixels its blur can change, in three stateless
 * steps. OutlineEdges reduces the triangles to segments in mesh space, MarkBlocks scales those to
 * a tile's pixels and sets a byte for each block near one, and RectangleMesh joins the set blocks
 * into rectangles. The tilePixels given to the last two must agree, because RectangleMesh trims
 * its rectangles to that size while the block counts come from MarkBlocks. Doubtful input is
 * either skipped or widens the band.
 */
#include "puzzle/board/puzzle_mask_atlas_band.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Veltrane::TesselonEngine::Gameplay {

using engine::Vector2;
using engine::Vector2Int;

namespace {

float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

// Cuts the segment to the rectangle [x0, x1] x [y0, y1]; false when nothing of it is inside.
bool Clip(Vector2& a, Vector2& b, float x0, float y0, float x1, float y1) {
  // t0 and t1 bound the part of a + d * t still inside; each side of the rectangle can only narrow
  // them. Going from x = -10 to x = 10 against x0 = 0 gives p = -20 and q = -10, so t0 becomes 0.5
  // and the segment starts at x = 0.
  float t0 = 0.0f;
  float t1 = 1.0f;
  const Vector2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so there is no crossing to divide for: it is either
    // wholly outside or not limited by this side.
    if (p[i] == 0.0f) {
      if (q[i] < 0.0f) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const Vector2 start = a;
  a = start + d * t0;
  b = start + d * t1;
  return true;
}

}  // namespace

int MaskBlocks::Count() const {
  return static_cast<int>(
      std::count_if(marks.begin(), marks.end(), [](uint8_t m) { return m != 0; }));
}

std::vector<MaskSegment> PuzzleMaskAtlasBand::OutlineEdges(const engine::Mesh& mesh) {
  const std::vector<engine::Vector3>& vertices = mesh.Vertices();
  const std::vector<uint32_t>& indices = mesh.Indices();
  const size_t vertexCount = vertices.size();
  // Without indices, each three vertices in a row form a triangle; leftovers that do not fill one
  // are dropped by the division.
  const size_t triangles = indices.empty() ? vertexCount / 3 : indices.size() / 3;
  auto corner = [&](size_t t, size_t k) {
    return indices.empty() ? static_cast<uint32_t>(t * 3 + k) : indices[t * 3 + k];
  };
  auto point = [&](uint32_t i) { return vertices[i].XY(); };

  std::vector<MaskSegment> outline;
  // Every triangle turned counter-clockwise, so that two triangles on either side of an edge
  // walk it in opposite directions and two on the same side walk it the same way.
  std::vector<std::array<uint32_t, 2>> directed;
  directed.reserve(triangles * 3);
  for (size_t t = 0; t < triangles; ++t) {
    uint32_t a = corner(t, 0);
    uint32_t b = corner(t, 1);
    uint32_t c = corner(t, 2);
    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    const float area = Cross(point(b) - point(a), point(c) - point(a));
    // The negated comparison catches zero and isfinite catches NaN and infinity. These edges stay
    // out of directed, so they cannot cancel a neighbour's edge there.
    if (!(area != 0.0f) || !std::isfinite(area)) {
      // No side to speak of: all of its edges count as outline.
      outline.push_back({point(a), point(b)});
      outline.push_back({point(b), point(c)});
      outline.push_back({point(c), point(a)});
      continue;
    }
    if (area < 0.0f) std::swap(b, c);
    directed.push_back({a, b});
    directed.push_back({b, c});
    directed.push_back({c, a});
  }

  // Edges grouped by their lower vertex index (a counting sort), then paired within a group.
  std::vector<uint32_t> start(vertexCount + 1, 0);
  // Counts go one slot to the right, so after the running sum group v occupies order[start[v]] up
  // to, but not including, order[start[v + 1]].
  for (const auto& e : directed)
    ++start[std::min(e[0], e[1]) + 1];
  for (size_t i = 1; i <= vertexCount; ++i)
    start[i] += start[i - 1];
  std::vector<uint32_t> order(directed.size());
  {
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (uint32_t i = 0; i < directed.size(); ++i)
      order[next[std::min(directed[i][0], directed[i][1])]++] = i;
  }
  // Marks edges already counted with an earlier twin, so each vertex pair is judged once and adds
  // at most one segment.
  std::vector<char> seen(directed.size(), 0);
  for (size_t v = 0; v < vertexCount; ++v) {
    for (uint32_t i = start[v]; i < start[v + 1]; ++i) {
      const uint32_t e = order[i];
      if (seen[e] != 0) continue;
      const uint32_t high = std::max(directed[e][0], directed[e][1]);
      int forward = 0;
      int backward = 0;
      for (uint32_t j = i; j < start[v + 1]; ++j) {
        const uint32_t f = order[j];
        if (std::max(directed[f][0], directed[f][1]) != high) continue;
        seen[f] = 1;
        (directed[f][0] < directed[f][1] ? forward : backward) += 1;
      }
      // Exactly one walk each way means a triangle on both sides, which makes the edge interior.
      // For a square cut into 0,1,2 and 0,2,3, edge 0-2 is walked as 2 to 0 and 0 to 2 and drops
      // out, leaving the four sides.
      if (forward != 1 || backward != 1)
        outline.push_back({point(directed[e][0]), point(directed[e][1])});
    }
  }
  return outline;
}

MaskBlocks PuzzleMaskAtlasBand::MarkBlocks(const std::vector<MaskSegment>& edges,
                                           engine::Rect tileBounds, Vector2Int tilePixels,
                                           float marginPixels, int blockSize) {
  MaskBlocks blocks;
  blocks.blockSize = std::max(1, blockSize);
  const int k = blocks.blockSize;
  // Rounded up so that a partial block covers the remainder: 100 pixels in blocks of 16 give 7
  // columns, the last reaching past the tile until RectangleMesh trims it.
  blocks.columns = std::max(0, (tilePixels.x + k - 1) / k);
  blocks.rows = std::max(0, (tilePixels.y + k - 1) / k);
  blocks.marks.assign(static_cast<size_t>(blocks.columns) * static_cast<size_t>(blocks.rows), 0);
  if (blocks.marks.empty() || !(tileBounds.width > 0.0f) || !(tileBounds.height > 0.0f))
    return blocks;

  // Pixels per unit of mesh space, by axis; the check above keeps a zero or NaN size out of these
  // divisions.
  const float sx = static_cast<float>(tilePixels.x) / tileBounds.width;
  const float sy = static_cast<float>(tilePixels.y) / tileBounds.height;
  const float m = std::max(0.0f, marginPixels);
  const float kf = static_cast<float>(k);
  // Clamping keeps indices valid when the margin reaches over the tile's border: pixel -3 with
  // blocks of 8 floors to -1 and becomes block 0.
  auto blockOf = [](float pixel, float size, int count) {
    return std::clamp(static_cast<int>(std::floor(pixel / size)), 0, count - 1);
  };
  for (const MaskSegment& edge : edges) {
    Vector2 a{(edge.from.x - tileBounds.x) * sx, (edge.from.y - tileBounds.y) * sy};
    Vector2 b{(edge.to.x - tileBounds.x) * sx, (edge.to.y - tileBounds.y) * sy};
    if (!Finite(a) || !Finite(b)) continue;
    // The rectangle is widened by the margin because an edge just outside the tile can still
    // affect its border pixels. Cutting here also limits how many pieces a very long edge is split
    // into.
    if (!Clip(a, b, -m, -m, static_cast<float>(tilePixels.x) + m,
              static_cast<float>(tilePixels.y) + m)) {
      continue;
    }
    // Pieces no longer than a block, each marking the blocks its box plus the margin touches.
    const int pieces = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(a, b) / kf)));
    // Splitting keeps a diagonal edge from marking its whole bounding box. A length of 20 with
    // blocks of 8 gives 3 pieces, and an edge of no length still gets one.
    for (int i = 0; i < pieces; ++i) {
      const Vector2 p = Vector2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(pieces));
      const Vector2 q = Vector2::Lerp(a, b, static_cast<float>(i + 1) / static_cast<float>(pieces));
      const int x0 = blockOf(std::min(p.x, q.x) - m, kf, blocks.columns);
      const int x1 = blockOf(std::max(p.x, q.x) + m, kf, blocks.columns);
      const int y0 = blockOf(std::min(p.y, q.y) - m, kf, blocks.rows);
      const int y1 = blockOf(std::max(p.y, q.y) + m, kf, blocks.rows);
      for (int y = y0; y <= y1; ++y) {
        uint8_t* row = blocks.marks.data() + static_cast<size_t>(y) * blocks.columns;
        std::fill(row + x0, row + x1 + 1, uint8_t{1});
      }
    }
  }
  return blocks;
}

std::unique_ptr<engine::Mesh> PuzzleMaskAtlasBand::RectangleMesh(const MaskBlocks& blocks,
                                                                 Vector2Int tilePixels,
                                                                 int growPixels) {
  // A stretch of marked blocks, in block units, that grows upwards while the rows above repeat it
  // exactly.
  struct Run {
    int x0;
    int x1;  // exclusive
    int y0;  // the block row it started in
  };
  std::vector<engine::Vector3> vertices;
  std::vector<uint32_t> indices;
  const int k = blocks.blockSize;
  // y1 is the first block row not covered. With blocks of 8, x0 = 1, x1 = 3, y0 = 0, y1 = 2 and a
  // growth of 2, the rectangle spans x 6 to 26 and y 0 to 18 in a tile of 30 by 30.
  auto emit = [&](const Run& run, int y1) {
    const int g = std::max(0, growPixels);
    const auto x0 = static_cast<float>(std::max(0, run.x0 * k - g));
    const auto x1 = static_cast<float>(std::min(run.x1 * k + g, tilePixels.x));
    const auto y0 = static_cast<float>(std::max(0, run.y0 * k - g));
    const auto top = static_cast<float>(std::min(y1 * k + g, tilePixels.y));
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(),
                    {{x0, y0, 0.0f}, {x0, top, 0.0f}, {x1, top, 0.0f}, {x1, y0, 0.0f}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  };

  std::vector<Run> open;
  std::vector<Run> next;
  // One pass beyond the last row, with next left empty, closes the runs that reach the top of the
  // tile.
  for (int y = 0; y <= blocks.rows; ++y) {
    next.clear();
    if (y < blocks.rows) {
      const uint8_t* row = blocks.marks.data() + static_cast<size_t>(y) * blocks.columns;
      for (int x = 0; x < blocks.columns;) {
        if (row[x] == 0) {
          ++x;
          continue;
        }
        int end = x;
        while (end < blocks.columns && row[end] != 0)
          ++end;
        next.push_back({x, end, y});
        x = end;
      }
    }
    // Both lists run left to right: a run of this row that repeats an open one extends it.
    size_t o = 0;
    for (Run& run : next) {
      while (o < open.size() && open[o].x0 < run.x0)
        emit(open[o++], y);
      // Both ends must match to extend. A run with the same start but another end stays in open,
      // to be emitted by a later step or the loop below, while the new one starts its own
      // rectangle.
      if (o < open.size() && open[o].x0 == run.x0 && open[o].x1 == run.x1) run.y0 = open[o++].y0;
    }
    while (o < open.size())
      emit(open[o++], y);
    open.swap(next);
  }

  auto mesh = std::make_unique<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetIndices(std::move(indices));
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
