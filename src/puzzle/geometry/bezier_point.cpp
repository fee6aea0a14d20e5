/*
 * Keeps the two handles of a Bezier vertex consistent while they are written, rotated or swapped.
 */
#include "puzzle/geometry/bezier_point.h"

#include <cmath>
#include <utility>

namespace Veltrane::TesselonEngine::Model {

namespace {
engine::Vector2 RotateVector(engine::Vector2 v, float c, float s) {
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void BezierPoint::LeftControlPoint(engine::Vector2 value) {
  leftControlPoint = value;
  // The mirror copies the length as well as the direction: (3, 1) on one side gives (-3, -1) on
  // the other.
  if (mode == BezierPointMode::Continuous) rightControlPoint = -value;
}

void BezierPoint::RightControlPoint(engine::Vector2 value) {
  rightControlPoint = value;
  if (mode == BezierPointMode::Continuous) leftControlPoint = -value;
}

void BezierPoint::Rotate(float angle) {
  float c;
  float s;
  float quarters = angle / 90.0f;
  // The bound keeps the cast to int below in range; larger angles and those that are not whole
  // quarters use sin and cos.
  if (std::isfinite(quarters) && quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
    static constexpr float kCos[4] = {1.0f, 0.0f, -1.0f, 0.0f};
    static constexpr float kSin[4] = {0.0f, 1.0f, 0.0f, -1.0f};
    // Brings negative turns into 0..3: -90 gives -1, then 3, so c = 0 and s = -1.
    int k = ((static_cast<int>(quarters) % 4) + 4) % 4;
    c = kCos[k];
    s = kSin[k];
  } else {
    float radians = angle * engine::kDeg2Rad;
    c = std::cos(radians);
    s = std::sin(radians);
  }
  // Handles are offsets, so turning them by the same angle keeps the curve's shape around the
  // moved position.
  position = RotateVector(position, c, s);
  leftControlPoint = RotateVector(leftControlPoint, c, s);
  rightControlPoint = RotateVector(rightControlPoint, c, s);
}

// Incoming and outgoing trade places, as a chain walked backwards needs; the position stays.
void BezierPoint::FlipControlPoints() {
  std::swap(leftControlPoint, rightControlPoint);
}

}  // namespace Veltrane::TesselonEngine::Model
