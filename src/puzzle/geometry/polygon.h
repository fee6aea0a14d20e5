#pragma once
// One piece outline in its cell's frame (unit square centred on the origin), four edges
// clockwise from the top: 0 top, 1 right, 2 bottom, 3 left. Each edge ends where the next begins.

#include <array>

#include "engine/core/math.h"
#include "puzzle/geometry/edge.h"

namespace Veltrane::TesselonEngine::Model {

struct Polygon {
  engine::Vector2Int location;  // x = column, y = row
  std::array<Edge, 4> edges;

  // Throws std::out_of_range outside 0..3.
  Edge& operator[](int i) { return edges.at(static_cast<size_t>(i)); }
  const Edge& operator[](int i) const { return edges.at(static_cast<size_t>(i)); }
  int EdgeCount() const { return static_cast<int>(edges.size()); }

  bool operator==(const Polygon&) const = default;
};

}  // namespace Veltrane::TesselonEngine::Model
