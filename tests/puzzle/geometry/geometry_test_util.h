#pragma once
// Shared checks for the geometry tests: outlines sampled from polygons, simplicity, orientation,
// and the "same curve walked backwards" relation between two neighbours' edges.

#include <vector>

#include "puzzle/geometry/edge.h"
#include "puzzle/geometry/polygon.h"

namespace Veltrane::TesselonEngine::Model::testing {

// A knob preset: a head of height `height` centred at x = `centre`, its length measured.
inline Edge KnobPreset(float centre, float height) {
  Edge edge;
  edge.points = {
      BezierPoint({0.0f, 0.0f}, {}, {0.3f, 0.0f}),
      BezierPoint({centre, height}, {-0.15f, 0.0f}, {0.15f, 0.0f}, BezierPointMode::Continuous),
      BezierPoint({1.0f, 0.0f}, {-0.3f, 0.0f}, {}),
  };
  edge.UpdateLength();
  return edge;
}

// Every edge sampled at `perSegment` steps, the last point of each edge left out (it is the next
// edge's first).
inline std::vector<engine::Vector2> SampleOutline(const Polygon& polygon, int perSegment) {
  std::vector<engine::Vector2> out;
  for (const Edge& edge : polygon.edges) {
    for (int s = 0; s + 1 < static_cast<int>(edge.points.size()); ++s) {
      for (int j = 0; j < perSegment; ++j) {
        out.push_back(edge.SegmentPoint(s, static_cast<float>(j) / static_cast<float>(perSegment)));
      }
    }
  }
  return out;
}

inline double SignedArea(const std::vector<engine::Vector2>& ring) {
  double area = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const engine::Vector2& a = ring[i];
    const engine::Vector2& b = ring[(i + 1) % ring.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area / 2.0;
}

inline double Cross(engine::Vector2 o, engine::Vector2 a, engine::Vector2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

inline bool SegmentsCross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                          engine::Vector2 d) {
  double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// A closed ring (or an open chain) whose non-adjacent segments never cross.
inline bool IsSimple(const std::vector<engine::Vector2>& pts, bool closed) {
  size_t n = pts.size();
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    for (size_t j = i + 2; j < segments; ++j) {
      if (closed && i == 0 && j == n - 1) continue;
      if (SegmentsCross(pts[i], pts[i + 1], pts[j], pts[(j + 1) % n])) return false;
    }
  }
  return true;
}

// `later` is `first` moved by `offset` and walked backwards, exactly.
inline bool IsWalkedBackwards(const Edge& later, const Edge& first, engine::Vector2 offset) {
  size_t n = first.points.size();
  if (later.points.size() != n || later.segmentsLength.size() != first.segmentsLength.size()) {
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const BezierPoint& a = later.points[i];
    const BezierPoint& b = first.points[n - 1 - i];
    if (!(a.position == b.position + offset) || !(a.leftControlPoint == b.rightControlPoint) ||
        !(a.rightControlPoint == b.leftControlPoint) || a.mode != b.mode) {
      return false;
    }
  }
  size_t m = first.segmentsLength.size();
  for (size_t i = 0; i < m; ++i) {
    if (later.segmentsLength[i] != first.segmentsLength[m - 1 - i]) return false;
  }
  return true;
}

}  // namespace Veltrane::TesselonEngine::Model::testing
