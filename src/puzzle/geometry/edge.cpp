/*
 * Evaluates and measures chains of cubic Bezier segments. SegmentPoint turns a segment's stored
 * control offsets into absolute positions for GetBezierPoint, and UpdateLength walks SegmentPoint
 * along each segment to fill segmentsLength. TotalLength only sums those stored values, so after
 * points change it stays at the old figure until UpdateLength runs.
 */
#include "puzzle/geometry/edge.h"

namespace Veltrane::TesselonEngine::Model {

float Edge::TotalLength() const {
  float total = 0.0f;
  for (float length : segmentsLength)
    total += length;
  return total;
}

engine::Vector2 Edge::GetBezierPoint(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                     engine::Vector2 p3, float t) {
  float u = 1.0f - t;
  float a = u * u * u;
  float b = 3.0f * u * u * t;
  float c = 3.0f * u * t * t;
  float d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

engine::Vector2 Edge::SegmentPoint(int i, float t) const {
  const BezierPoint& from = points[static_cast<size_t>(i)];
  const BezierPoint& to = points[static_cast<size_t>(i) + 1];
  return GetBezierPoint(from.position, from.position + from.rightControlPoint,
                        to.position + to.leftControlPoint, to.position, t);
}

void Edge::UpdateLength() {
  if (points.size() < 2) return;
  int segments = static_cast<int>(points.size()) - 1;
  segmentsLength.assign(static_cast<size_t>(segments), 0.0f);
  for (int i = 0; i < segments; ++i) {
    float length = 0.0f;
    engine::Vector2 previous = SegmentPoint(i, 0.0f);
    // Starts at 1 because previous already holds t = 0. At j = 35 the division gives exactly 1, so
    // the last chord closes on the segment's end point.
    for (int j = 1; j <= PointsPerBezierLine; ++j) {
      engine::Vector2 next =
          SegmentPoint(i, static_cast<float>(j) / static_cast<float>(PointsPerBezierLine));
      length += engine::Vector2::Distance(previous, next);
      previous = next;
    }
    segmentsLength[static_cast<size_t>(i)] = length;
  }
}

}  // namespace Veltrane::TesselonEngine::Model
