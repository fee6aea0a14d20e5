#include "puzzle/board/puzzle_mask_atlas_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// Each edge as "x0,y0-x1,y1" with its ends in a fixed order, sorted, so that the direction an
// edge was found in does not matter.
std::vector<std::string> Names(const std::vector<MaskSegment>& edges) {
  std::vector<std::string> out;
  for (MaskSegment e : edges) {
    if (e.to.x < e.from.x || (e.to.x == e.from.x && e.to.y < e.from.y)) std::swap(e.from, e.to);
    out.push_back(std::to_string(static_cast<int>(e.from.x)) + "," +
                  std::to_string(static_cast<int>(e.from.y)) + "-" +
                  std::to_string(static_cast<int>(e.to.x)) + "," +
                  std::to_string(static_cast<int>(e.to.y)));
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(MaskAtlasBandTest, OutlineEdgesDropOnlyEdgesWithATriangleOnEachSide) {
  struct Case {
    const char* name;
    std::vector<Vector3> vertices;
    std::vector<uint32_t> indices;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // A square of two triangles: the diagonal is inside, whichever way each is wound.
      {"square, both clockwise",
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
       {0, 1, 2, 0, 2, 3},
       {"0,0-0,4", "0,0-4,0", "0,4-4,4", "4,0-4,4"}},
      {"square, wound opposite ways",
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
       {0, 1, 2, 3, 2, 0},
       {"0,0-0,4", "0,0-4,0", "0,4-4,4", "4,0-4,4"}},
      // Both triangles on the same side of their shared edge: it is an outline of the union.
      {"folded",
       {{0, 0}, {4, 0}, {2, 4}, {2, 2}},
       {0, 1, 2, 0, 1, 3},
       {"0,0-2,2", "0,0-2,4", "0,0-4,0", "2,2-4,0", "2,4-4,0"}},
      // A triangle of no area covers nothing, so its neighbour's edge along it is an outline.
      {"flat neighbour",
       {{0, 0}, {4, 0}, {2, 4}, {8, 0}},
       {0, 1, 2, 0, 3, 1},
       {"0,0-2,4", "0,0-4,0", "0,0-4,0", "0,0-8,0", "2,4-4,0", "4,0-8,0"}},
      // The same corner under two indices does not join the triangles.
      {"repeated vertex",
       {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0}},
       {0, 1, 2, 4, 2, 3},
       {"0,0-0,4", "0,0-4,0", "0,0-4,4", "0,0-4,4", "0,4-4,4", "4,0-4,4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Mesh mesh;
    mesh.SetVertices(c.vertices);
    mesh.SetIndices(c.indices);
    EXPECT_EQ(Names(PuzzleMaskAtlasBand::OutlineEdges(mesh)), c.expected);
  }
}

TEST(MaskAtlasBandTest, BlocksWithinTheMarginOfAnEdgeBecomeRectangles) {
  // A 40 x 24 pixel tile showing (0, 0)-(10, 6) of mask space: 4 pixels per unit, 8-pixel blocks.
  const engine::Rect bounds{0, 0, 10, 6};
  const Vector2Int pixels{40, 24};
  // An edge along y = 3 units (pixel 12) from x = 2.5 to 5 units (pixels 10 to 20), margin 3.
  const std::vector<MaskSegment> edges{{{2.5f, 3.0f}, {5.0f, 3.0f}}, {{50, 50}, {60, 60}}};
  const MaskBlocks blocks = PuzzleMaskAtlasBand::MarkBlocks(edges, bounds, pixels, 3.0f, 8);
  ASSERT_EQ(blocks.columns, 5);
  ASSERT_EQ(blocks.rows, 3);
  // Pixels 7..23 across (blocks 0..2) and 9..15 up (blocks 1): the edge far outside marks nothing.
  const std::vector<uint8_t> expected{0, 0, 0, 0, 0,  //
                                      1, 1, 1, 0, 0,  //
                                      0, 0, 0, 0, 0};
  EXPECT_EQ(blocks.marks, expected);
  EXPECT_EQ(blocks.Count(), 3);

  const auto rect = PuzzleMaskAtlasBand::RectangleMesh(blocks, pixels);
  ASSERT_EQ(rect->VertexCount(), 4);
  EXPECT_EQ(rect->GetBounds(), (engine::Bounds{{0, 8, 0}, {24, 16, 0}}));
  // Grown, within the tile.
  const auto grown = PuzzleMaskAtlasBand::RectangleMesh(blocks, pixels, 2);
  EXPECT_EQ(grown->GetBounds(), (engine::Bounds{{0, 6, 0}, {26, 18, 0}}));

  // Runs repeated in the rows above join; a different run starts a rectangle of its own.
  MaskBlocks tall = blocks;
  tall.marks = {0, 1, 1, 0, 0,  //
                0, 1, 1, 0, 1,  //
                1, 1, 0, 0, 1};
  // In a tile 38 pixels wide the last column of blocks is 6 pixels wide.
  const auto rects = PuzzleMaskAtlasBand::RectangleMesh(tall, {38, 24});
  EXPECT_EQ(rects->VertexCount(), 3 * 4);
  EXPECT_EQ(rects->Problem(), "");
  float area = 0.0f;
  for (int r = 0; r < 3; ++r) {
    const Vector3 a = rects->Vertices()[static_cast<size_t>(4 * r)];
    const Vector3 b = rects->Vertices()[static_cast<size_t>(4 * r + 2)];
    area += (b.x - a.x) * (b.y - a.y);
  }
  EXPECT_EQ(area, 6.0f * 64.0f + 2.0f * 48.0f);
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
