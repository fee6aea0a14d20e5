/*
 * Cuts the tail of a UI vertex and index list down to an axis-aligned rect, rewriting both lists
 * in place. ClipToRect copies the tail out and truncates the lists, then each triangle is copied
 * with its shared vertices, dropped, or cut edge by edge in ClipPolygon and fanned back into
 * triangles. Points made on an edge come from LerpVertex, so they carry blended colours and UVs.
 * No state is kept between calls.
 */
#include "engine/ui/clipping.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

Vector4 Lerp4(const Vector4& a, const Vector4& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
          a.w + (b.w - a.w) * t};
}

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
  float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
  // The cast truncates, so adding 0.5 rounds to nearest: 10 to 21 at t 0.5 gives 15.5, then 16,
  // where a bare cast would give 15.
  return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

UiBatchVertex LerpVertex(const UiBatchVertex& a, const UiBatchVertex& b, float t) {
  UiBatchVertex v;
  v.position = Vector3::Lerp(a.position, b.position, t);
  v.color = {LerpByte(a.color.r, b.color.r, t), LerpByte(a.color.g, b.color.g, t),
             LerpByte(a.color.b, b.color.b, t), LerpByte(a.color.a, b.color.a, t)};
  v.uv0 = Lerp4(a.uv0, b.uv0, t);
  v.uv1 = Lerp4(a.uv1, b.uv1, t);
  v.uv2 = Lerp4(a.uv2, b.uv2, t);
  return v;
}

// One clip edge: keep where sign * (axis coordinate - limit) >= 0.
struct Edge {
  int axis;  // 0 x, 1 y
  float limit;
  float sign;
  float Distance(const UiBatchVertex& v) const {
    // Negative means outside: with limit 100 and sign -1, x = 130 gives -30.
    return sign * ((axis == 0 ? v.position.x : v.position.y) - limit);
  }
};

// Sutherland-Hodgman against one edge; a triangle grows to at most 7 points
// over four edges.
void ClipPolygon(const std::vector<UiBatchVertex>& in, const Edge& edge,
                 std::vector<UiBatchVertex>& out) {
  // in and out must be different vectors, as this would empty the input. With an empty input the
  // loop does not run, so the modulo by n is never reached.
  out.clear();
  const size_t n = in.size();
  for (size_t i = 0; i < n; ++i) {
    const UiBatchVertex& a = in[i];
    const UiBatchVertex& b = in[(i + 1) % n];
    float da = edge.Distance(a), db = edge.Distance(b);
    if (da >= 0) out.push_back(a);
    // The two distances lie on different sides, so da - db is never 0. da = 3 and db = -1 cut at t
    // = 0.75 from a.
    if ((da >= 0) != (db >= 0)) out.push_back(LerpVertex(a, b, da / (da - db)));
  }
}

}  // namespace

Rect IntersectRects(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that only touch count as not overlapping. The zero size keeps a gap from becoming a
  // negative width: 0..10 and 20..30 give x0 = 20, x1 = 10.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return Rect::MinMax(x0, y0, x1, y1);
}

void ClipToRect(std::vector<UiBatchVertex>& vertices, std::vector<uint32_t>& indices, size_t first,
                size_t firstIndex, const Rect& clip) {
  auto inside = [&clip](const UiBatchVertex& v) {
    return v.position.x >= clip.xMin() && v.position.x <= clip.xMax() &&
           v.position.y >= clip.yMin() && v.position.y <= clip.yMax();
  };
  // An empty tail ends here too, since all_of is true for no elements.
  if (std::all_of(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end(), inside))
    return;

  const std::array<Edge, 4> edges{Edge{0, clip.xMin(), 1.0f}, Edge{0, clip.xMax(), -1.0f},
                                  Edge{1, clip.yMin(), 1.0f}, Edge{1, clip.yMax(), -1.0f}};
  std::vector<UiBatchVertex> source(vertices.begin() + static_cast<std::ptrdiff_t>(first),
                                    vertices.end());
  std::vector<uint32_t> triangles(indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                                  indices.end());
  vertices.resize(first);
  indices.resize(firstIndex);

  // Vertices of triangles that need no cut keep their index sharing; cut ones
  // get their own.
  std::vector<int64_t> remap(source.size(), -1);
  // Appends a source vertex on its first use and returns the same new index afterwards. Indices
  // count from the start of the whole list, so with first = 100 index 103 reads source[3]; an
  // index below first is not allowed in the tail.
  auto keep = [&](uint32_t index) {
    size_t local = index - first;
    if (remap[local] < 0) {
      remap[local] = static_cast<int64_t>(vertices.size());
      vertices.push_back(source[local]);
    }
    return static_cast<uint32_t>(remap[local]);
  };

  std::vector<UiBatchVertex> poly, scratch;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const UiBatchVertex* tri[3] = {&source[triangles[t] - first], &source[triangles[t + 1] - first],
                                   &source[triangles[t + 2] - first]};
    if (inside(*tri[0]) && inside(*tri[1]) && inside(*tri[2])) {
      indices.insert(indices.end(),
                     {keep(triangles[t]), keep(triangles[t + 1]), keep(triangles[t + 2])});
      continue;
    }
    bool outside = false;
    for (const Edge& e : edges)
      outside = outside ||
                (e.Distance(*tri[0]) < 0 && e.Distance(*tri[1]) < 0 && e.Distance(*tri[2]) < 0);
    // Only a triangle wholly beyond one single edge is dropped here. One that passes diagonally by
    // a corner of the rect goes on and ends up with fewer than 3 points below.
    if (outside) continue;
    poly.assign({*tri[0], *tri[1], *tri[2]});
    for (const Edge& e : edges) {
      ClipPolygon(poly, e, scratch);
      poly.swap(scratch);
      if (poly.size() < 3) break;
    }
    if (poly.size() < 3) continue;
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), poly.begin(), poly.end());
    // Cutting a triangle by straight edges leaves a convex shape, so a fan from its first point
    // covers it: 5 points give (0,1,2), (0,2,3), (0,3,4).
    for (uint32_t i = 1; i + 1 < poly.size(); ++i)
      indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
}

}  // namespace engine
