#pragma once
// One vertex of a chain of cubic Bezier segments: a position with two handles stored as offsets
// from it, so moving a point keeps its tangents.

#include <cstdint>

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Model {

enum class BezierPointMode : int32_t { Broken = 0, Continuous = 1 };

struct BezierPoint {
  engine::Vector2 position;
  engine::Vector2 leftControlPoint;   // incoming handle, offset from position
  engine::Vector2 rightControlPoint;  // outgoing handle, offset from position
  BezierPointMode mode = BezierPointMode::Broken;

  constexpr BezierPoint() = default;
  constexpr BezierPoint(engine::Vector2 position_, engine::Vector2 left, engine::Vector2 right,
                        BezierPointMode mode_ = BezierPointMode::Broken)
      : position(position_), leftControlPoint(left), rightControlPoint(right), mode(mode_) {}

  // Properties: X() reads, X(value) writes. Writing a handle of a Continuous point mirrors it
  // onto the other handle so the tangent stays smooth.
  engine::Vector2 Position() const { return position; }
  void Position(engine::Vector2 value) { position = value; }
  engine::Vector2 LeftControlPoint() const { return leftControlPoint; }
  void LeftControlPoint(engine::Vector2 value);
  engine::Vector2 RightControlPoint() const { return rightControlPoint; }
  void RightControlPoint(engine::Vector2 value);

  // Rotates the position and both handles about the origin by `angle` degrees, counter-clockwise
  // for a positive angle. Whole quarter turns are exact, so rotated sides meet exactly at the
  // cell corners and the result does not depend on the platform's sin/cos.
  void Rotate(float angle);
  void FlipControlPoints();

  bool operator==(const BezierPoint&) const = default;
};

}  // namespace Veltrane::TesselonEngine::Model
