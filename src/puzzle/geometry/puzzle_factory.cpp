/*
 * Cuts a grid into piece outlines from a seed. The two request-level functions unpack their
 * arguments and end in FromEdgePresets, which places every preset on all four sides once, shuffles
 * the list of sides and then visits it. A visited side becomes a straight border, a freshly drawn
 * preset or the neighbour's curve carried over. The shared engine generator is seeded only between
 * GetState and SetState, and the order and number of draws in between decide the cut.
 */
#include "puzzle/geometry/puzzle_factory.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "puzzle/geometry/puzzle_tools.h"

namespace Veltrane::TesselonEngine::Tools {

using Model::Edge;
using Model::Polygon;
using Model::PuzzleData;

namespace {

// Fisher-Yates on the engine generator, written out so that one seed gives one order everywhere:
// for i from n - 1 down to 1, j = Random::Range(0, i + 1), swap(order[i], order[j]).
void Shuffle(std::vector<int>& order) {
  // Makes n - 1 draws: a 2 x 2 grid has 16 sides and uses 15 draws before the first preset is
  // picked.
  for (int i = static_cast<int>(order.size()) - 1; i >= 1; --i) {
    int j = engine::Random::Range(0, i + 1);
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
  }
}

// Row 0 is the bottom row, so a top side has a neighbour until row rows - 1.
bool HasNeighbour(int side, int column, int row, int columns, int rows) {
  switch (side) {
    case 0:
      return row < rows - 1;
    case 1:
      return column < columns - 1;
    case 2:
      return row > 0;
    default:
      return column > 0;
  }
}

}  // namespace

Model::PuzzleDataPackage PuzzleFactory::ToPuzzleDataPackage(
    const Model::PuzzleSettingsPackage& request) {
  Model::PuzzleDataPackage package;
  package.puzzleData = FromPuzzleSettings(request.puzzleSettings, request.seed, request.puzzleId);
  package.puzzleTexture = request.puzzleTexture;
  return package;
}

std::shared_ptr<PuzzleData> PuzzleFactory::FromPuzzleSettings(const Model::PuzzleSettings& settings,
                                                              int seed,
                                                              const std::string& puzzleId) {
  return FromEdgePresets(settings.rows, settings.columns, settings.edgeOptions, seed, puzzleId,
                         settings.id);
}

std::shared_ptr<PuzzleData> PuzzleFactory::FromEdgePresets(int rows, int columns,
                                                           std::span<const Edge> edges, int seed,
                                                           const std::string& puzzleId,
                                                           const std::string& settingsId) {
  if (rows <= 0 || columns <= 0) return nullptr;
  // The side list is indexed by int; a grid that large is no puzzle anyway.
  if (static_cast<int64_t>(rows) * columns > std::numeric_limits<int>::max() / 4) {
    engine::Log::Error("Puzzle grid {0} x {1} is too large to cut", columns, rows);
    return nullptr;
  }
  auto started = std::chrono::steady_clock::now();

  const std::array<Edge, 4> flat = BuildEdgeRotations(PuzzleTools::FlatEdge());
  std::vector<std::array<Edge, 4>> rotations;
  if (edges.empty()) {
    // One straight entry keeps the list non-empty, so the preset draw below still has a valid
    // range.
    rotations.push_back(flat);
  } else {
    rotations.reserve(edges.size());
    for (size_t k = 0; k < edges.size(); ++k) {
      std::string fault = PuzzleTools::FindStructuralFault(edges[k]);
      if (fault.empty()) {
        rotations.push_back(BuildEdgeRotations(edges[k]));
      } else {
        engine::Log::Warning("Edge preset {0} of \"{1}\" is cut straight: {2}", k, settingsId,
                             fault);
        rotations.push_back(flat);
      }
    }
  }

  // Both refusals return above this point, before the generator is touched. A return added between
  // here and SetState would leave callers with the seeded state.
  engine::RandomState savedState = engine::Random::GetState();
  engine::Random::InitState(seed);

  // The size check above keeps both this product and four times it within int.
  const int cells = rows * columns;
  std::vector<int> order(static_cast<size_t>(cells) * 4);
  for (size_t e = 0; e < order.size(); ++e)
    order[e] = static_cast<int>(e);
  Shuffle(order);

  auto data = std::make_shared<PuzzleData>();
  data->polygons.resize(static_cast<size_t>(cells));
  for (int index = 0; index < cells; ++index) {
    // With 3 columns, index 5 lies at column 2, row 1.
    data->polygons[static_cast<size_t>(index)].location = {index % columns, index / columns};
  }
  // Indexed by the entry's own value, cell * 4 + side, not by its position in the shuffled order.
  std::vector<bool> drawn(order.size(), false);
  const int presetCount = static_cast<int>(rotations.size());

  for (int entry : order) {
    // Entry 14 is side 2, the bottom, of cell 3.
    const int cell = entry / 4;
    const int side = entry % 4;
    Polygon& polygon = data->polygons[static_cast<size_t>(cell)];
    const int column = polygon.location.x;
    const int row = polygon.location.y;
    Edge& target = polygon.edges[static_cast<size_t>(side)];

    if (!HasNeighbour(side, column, row, columns, rows)) {
      // A border side takes no draw; adding one here would shift every later pick and change the
      // cut for a given seed.
      target = flat[static_cast<size_t>(side)];
    } else {
      engine::Vector2Int step = DirectionFromEdgeIndex(side);
      engine::Vector2Int other = polygon.location + step;
      int facing = EdgeIndexInversed(side);
      // With 3 columns, the right side of cell 1 faces side 3 of cell 2, which is entry 2 * 4 + 3
      // = 11.
      size_t otherEntry = static_cast<size_t>(other.y * columns + other.x) * 4 + facing;
      if (drawn[otherEntry]) {
        target = data->polygons[otherEntry / 4].edges[static_cast<size_t>(facing)];
        // The copied curve is in the neighbour's frame, whose centre lies one step away. Adding
        // the step brings a neighbour's left side from x = -0.5 to x = 0.5, this cell's right
        // side. Reversing then restores the clockwise direction, so the edge still ends where the
        // next begins.
        PuzzleTools::Move(target, static_cast<engine::Vector2>(step));
        PuzzleTools::ReverseOrder(target);
      } else {
        int r = engine::Random::Range(0, presetCount);
        target = rotations[static_cast<size_t>(r)][static_cast<size_t>(side)];
      }
    }
    // Marked only after the target is filled, since the facing side copies the curve as soon as it
    // sees this flag.
    drawn[static_cast<size_t>(entry)] = true;
  }

  engine::Random::SetState(savedState);

  data->rows = rows;
  data->columns = columns;
  data->puzzleId = puzzleId;
  data->settingsId = settingsId;

  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  engine::Log::Info("Generated puzzle data from settings in {0} ms",
                    static_cast<int64_t>(elapsed.count()));
  return data;
}

std::array<Edge, 4> PuzzleFactory::BuildEdgeRotations(const Edge& edge) {
  Edge top = edge;
  // A preset running from (0, 0) to (1, 0) now runs from (-0.5, 0.5) to (0.5, 0.5), the top of the
  // centred unit cell. Negative angles turn clockwise, so one quarter turn gives the right side,
  // from (0.5, 0.5) to (0.5, -0.5).
  PuzzleTools::Move(top, {-0.5f, 0.5f});
  std::array<Edge, 4> placed = {top, top, top, top};
  for (int i = 1; i < 4; ++i) {
    PuzzleTools::Rotate(placed[static_cast<size_t>(i)], -90.0f * static_cast<float>(i));
  }
  return placed;
}

engine::Vector2Int PuzzleFactory::DirectionFromEdgeIndex(int i) {
  switch (i) {
    case 0:
      return {0, 1};
    case 1:
      return {1, 0};
    case 2:
      return {0, -1};
    default:
      return {-1, 0};
  }
}

int PuzzleFactory::EdgeIndexInversed(int i) {
  // Swaps 0 with 2 and 1 with 3, so applying it twice gives back the same side.
  return (i + 2) % 4;
}

}  // namespace Veltrane::TesselonEngine::Tools
