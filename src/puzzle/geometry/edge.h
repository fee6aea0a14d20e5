#pragma once
// One side of a piece: a chain of cubic Bezier segments. Segment i runs from points[i] to
// points[i + 1]; segmentsLength[i] is its length, measured as UpdateLength measures it. Copies
// are deep (plain vectors), so an edge handed out by the cutter can be kept or changed freely.

#include <vector>

#include "engine/core/math.h"
#include "puzzle/geometry/bezier_point.h"

namespace Veltrane::TesselonEngine::Model {

struct Edge {
  // Samples per segment when measuring lengths; the shipped presets were measured with it.
  static constexpr int PointsPerBezierLine = 35;

  std::vector<BezierPoint> points;
  std::vector<float> segmentsLength;

  float TotalLength() const;

  // (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3.
  static engine::Vector2 GetBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                        engine::Vector2 p3, float t);
  // The curve of segment i at t in [0, 1]; i must be below points.size() - 1.
  engine::Vector2 SegmentPoint(int i, float t) const;

  // Re-measures every segment as the length of the polyline through PointsPerBezierLine + 1
  // evenly spaced values of t. Does nothing for fewer than two points.
  void UpdateLength();

  bool operator==(const Edge&) const = default;
};

}  // namespace Veltrane::TesselonEngine::Model
