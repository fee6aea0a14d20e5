/*
 * Builds, edits and checks edges, and derives a save's progress and a combined id. Nothing here
 * keeps state: Move, Rotate and ReverseOrder change the edge they are given in place. An edge of n
 * points carries n - 1 lengths, entry i measuring the stretch from point i to point i + 1, and
 * FindStructuralFault checks that pairing.
 */
#include "puzzle/geometry/puzzle_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"

namespace Veltrane::TesselonEngine::Tools {

using Model::BezierPoint;
using Model::BezierPointMode;
using Model::Edge;

Edge PuzzleTools::FlatEdge() {
  Edge edge;
  edge.points = {BezierPoint({0.0f, 0.0f}, {}, {}, BezierPointMode::Broken),
                 BezierPoint({1.0f, 0.0f}, {}, {}, BezierPointMode::Broken)};
  edge.segmentsLength = {1.0f};
  return edge;
}

void PuzzleTools::Move(Edge& edge, engine::Vector2 offset) {
  for (BezierPoint& point : edge.points)
    point.position += offset;
}

void PuzzleTools::Rotate(Edge& edge, float angle) {
  for (BezierPoint& point : edge.points)
    point.Rotate(angle);
}

void PuzzleTools::ReverseOrder(Edge& edge) {
  // With lengths {a, b} over three points, the reversed edge needs {b, a}, so both lists turn
  // round together and each length stays with its own stretch.
  std::reverse(edge.points.begin(), edge.points.end());
  for (BezierPoint& point : edge.points)
    point.FlipControlPoints();
  std::reverse(edge.segmentsLength.begin(), edge.segmentsLength.end());
}

int PuzzleTools::GetProgress(const Data::SavedGameData& savedGame, int columns, int rows) {
  // Widened before multiplying, so a large columns * rows cannot overflow int.
  int64_t cells = static_cast<int64_t>(columns) * rows;
  if (cells <= 0) return 0;
  int64_t onBoard = std::count_if(savedGame.data.begin(), savedGame.data.end(), [](const auto& p) {
    return p.state == Gameplay::PuzzlePieceState::Board;
  });
  // Multiplying first keeps the integer division useful: 7 of 12 gives 700 / 12 = 58, while 7 / 12
  // would already be 0.
  return static_cast<int>(100 * onBoard / cells);
}

std::string PuzzleTools::CombineSettingsWithId(const std::string& settingsId,
                                               const std::string& puzzleId) {
  return puzzleId + "-" + settingsId;
}

std::string PuzzleTools::FindStructuralFault(const Edge& edge) {
  if (edge.points.size() < 2) {
    return engine::Format("it has {0} points, at least 2 are needed", edge.points.size());
  }
  // The early return above keeps size() - 1 from wrapping round on an empty list.
  if (edge.segmentsLength.size() != edge.points.size() - 1) {
    return engine::Format("it has {0} segment lengths for {1} points", edge.segmentsLength.size(),
                          edge.points.size());
  }
  for (size_t i = 0; i < edge.points.size(); ++i) {
    const BezierPoint& p = edge.points[i];
    for (float v : {p.position.x, p.position.y, p.leftControlPoint.x, p.leftControlPoint.y,
                    p.rightControlPoint.x, p.rightControlPoint.y}) {
      if (!std::isfinite(v)) return engine::Format("point {0} is not a finite number", i);
    }
  }
  for (size_t i = 0; i < edge.segmentsLength.size(); ++i) {
    float length = edge.segmentsLength[i];
    // NaN compares false with <= 0, so it needs the isfinite test.
    if (!std::isfinite(length) || length <= 0.0f) {
      return engine::Format("segment {0} has length {1}", i, length);
    }
  }
  return {};
}

}  // namespace Veltrane::TesselonEngine::Tools
