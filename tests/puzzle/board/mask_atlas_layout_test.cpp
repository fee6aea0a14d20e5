/*
 * Pins the arithmetic behind the mask atlas with plain numbers and no render device. The layout
 * tests go from grid size, pixels per cell and largest tile size to tile counts, pixel sizes,
 * bounds and tile coordinates. The crop tests do the same for the part of a picture that a grid
 * shows. Everything is computed from arguments, so the tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "puzzle/board/mask_material_helper.h"
#include "puzzle/board/puzzle_mask_atlas.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;

constexpr float kSpan = 1.5f;
constexpr Vector2Int kMaxTile{8192, 8192};

// A failure in here is reported at these lines and not at the caller's, so table loops add a
// SCOPED_TRACE to tell the cases apart.
void ExpectRect(Rect actual, Rect expected, float tol = 1e-6f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.width, expected.width, tol);
  EXPECT_NEAR(actual.height, expected.height, tol);
}

struct LayoutCase {
  int side;  // a square grid
  int resolution;
  Vector2Int perTile;
  Vector2Int tiles;
  int total;
  // Tile pixel sizes in tile order.
  std::vector<Vector2Int> tileSizes;
};

TEST(MaskLayoutTest, TilesForTheShippedPieceCountsAndAGridThatNeedsSeveral) {
  const std::vector<LayoutCase> cases = {
      {6, 512, {16, 16}, {1, 1}, 3072, {{3072, 3072}}},
      {8, 512, {16, 16}, {1, 1}, 4096, {{4096, 4096}}},
      {10, 336, {24, 24}, {1, 1}, 3360, {{3360, 3360}}},
      {20, 336, {24, 24}, {1, 1}, 6720, {{6720, 6720}}},
      {30, 336, {24, 24}, {2, 2}, 10080, {{8064, 8064}, {2016, 8064}, {8064, 2016}, {2016, 2016}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.side);
    EXPECT_EQ(Tools::Settings::PuzzleSettings::PixelResolutionFor(c.side, c.side), c.resolution);
    // For side 30, 8192 / 336 rounds down to 24 cells per tile, and 30 cells then need two tiles
    // each way. The second tile holds the 6 left over, 6 x 336 = 2016 pixels.
    const auto h = MaskMaterialHelper::Create({c.side, c.side}, c.resolution, kMaxTile);
    EXPECT_EQ(h.maxPiecesPerTexture, c.perTile);
    EXPECT_EQ(h.maxTextures, c.tiles);
    EXPECT_EQ(h.totalTextureSize, (Vector2Int{c.total, c.total}));
    // Has to stop the test on a mismatch, because the loop below indexes tileSizes by tile.
    ASSERT_EQ(h.TileCount(), static_cast<int>(c.tileSizes.size()));
    for (int i = 0; i < h.TileCount(); ++i) {
      const Vector2Int tile{i % h.maxTextures.x, i / h.maxTextures.x};
      EXPECT_EQ(h.TileIndex(tile), i);
      EXPECT_EQ(h.TilePixelSize(tile, c.resolution), c.tileSizes[static_cast<size_t>(i)]) << i;
    }
  }
}

TEST(MaskLayoutTest, ThirtyByThirtyTileBoundsBlurAndPiecePlacement) {
  const auto h = MaskMaterialHelper::Create({30, 30}, 336, kMaxTile);
  const Vector2 meshSize{45.0f, 45.0f};
  // Tile (1, 0) takes mask x 36..45 and y 0..36: 6 cells across, 24 up.
  const Rect bounds = h.TileMaskBounds({1, 0}, meshSize, kSpan);
  ExpectRect(bounds, Rect::MinMax(36.0f, 0.0f, 45.0f, 36.0f));
  // The step is divided by the cells on each axis, 9 / 1.5 = 6 and 36 / 1.5 = 24, so it covers the
  // same distance in both directions on a tile that is not square.
  const Vector2 blur = PuzzleMaskAtlas::BlurStep(bounds, kSpan, 0.003f);
  EXPECT_FLOAT_EQ(blur.x, 0.003f / 6.0f);
  EXPECT_FLOAT_EQ(blur.y, 0.003f / 24.0f);
  // The size counts in percent of a cell and is scaled by the tile's width alone: 2.5 gives 0.025
  // x 1.5 / 9, about 0.0042.
  EXPECT_FLOAT_EQ(PuzzleMaskAtlas::EffectSize(bounds, kSpan, 2.5f), 0.025f * 1.5f / 9.0f);
  ExpectRect(h.TileMaskBounds({0, 1}, meshSize, kSpan), Rect::MinMax(0.0f, 36.0f, 36.0f, 45.0f));

  // Column 25 of row 0 lies in tile index 1, whose origin is 24 x 336 / 10080 = 0.8 across.
  const Vector2Int tile = h.TileOf(25, 0);
  EXPECT_EQ(tile, (Vector2Int{1, 0}));
  EXPECT_EQ(h.TileIndex(tile), 1);
  ExpectRect(h.TileRectInLayout(tile, 336), {0.8f, 0.0f, 0.2f, 0.8f});
  // Column 23 is the last of the first tile and row 24 the first of the second, so this is tile
  // (0, 1), index 0 + 1 x 2.
  EXPECT_EQ(h.TileIndex(h.TileOf(23, 24)), 2);
  EXPECT_EQ(h.TileIndex(h.TileOf(29, 29)), 3);
  // That piece's square mask rectangle, as the job gives it, inside its tile.
  const Rect layout{(25 * kSpan + 0.25f) / 45.0f, 0.25f / 45.0f, 1.0f / 45.0f, 1.0f / 45.0f};
  // Across, 37.75 / 45 is about 0.8389, which becomes 0.0389 / 0.2 = 0.194 inside the tile.
  // Dividing by 0.2 also enlarges the rounding error fivefold, hence the wider tolerance.
  ExpectRect(h.ToTileCoordinates(layout, tile, 336),
             {(37.75f / 45.0f - 0.8f) / 0.2f, 0.25f / 45.0f / 0.8f, 1.0f / 9.0f, 1.0f / 36.0f},
             1e-5f);
}

TEST(MaskLayoutTest, ResolutionsThatCannotTileGiveNoTilesOrOneCellPerTile) {
  EXPECT_EQ(MaskMaterialHelper::Create({6, 6}, 0, kMaxTile).TileCount(), 0);
  EXPECT_EQ(MaskMaterialHelper::Create({0, 6}, 336, kMaxTile).TileCount(), 0);
  // 8192 / 9000 rounds down to zero cells, which is raised to one, so each of the 2 x 3 cells gets
  // its own tile.
  const auto huge = MaskMaterialHelper::Create({2, 3}, 9000, kMaxTile);
  EXPECT_EQ(huge.maxPiecesPerTexture, (Vector2Int{1, 1}));
  EXPECT_EQ(huge.TileCount(), 6);
}

struct CropCase {
  int columns;
  int rows;
  int width;
  int height;
  Rect crop;
};

TEST(PictureCropTest, LargestCentredPartWithTheGridsAspect) {
  // Crops are fractions of the picture. For 1920 x 1080 on a square grid the width kept is 1080 /
  // 1920 = 0.5625, and the rest is split into two margins of 0.21875.
  const std::vector<CropCase> cases = {
      {6, 6, 400, 300, {0.125f, 0.0f, 0.75f, 1.0f}},
      {6, 6, 300, 400, {0.0f, 0.125f, 1.0f, 0.75f}},
      {6, 6, 512, 512, {0.0f, 0.0f, 1.0f, 1.0f}},
      {6, 6, 1920, 1080, {0.21875f, 0.0f, 0.5625f, 1.0f}},
      {4, 2, 1000, 1000, {0.0f, 0.25f, 1.0f, 0.5f}},
      {2, 4, 1000, 1000, {0.25f, 0.0f, 0.5f, 1.0f}},
  };
  for (const CropCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.width << "x" << c.height << " on " << c.columns << "x" << c.rows);
    ExpectRect(PuzzleMaskAtlas::GetTextureRect(c.columns, c.rows, c.width, c.height), c.crop);
  }
}

TEST(PictureCropTest, APictureWithoutAreaIsShownWholeInsteadOfNaN) {
  // Must exist before the calls, since the warning is logged while they run.
  engine::LogCapture log;
  ExpectRect(PuzzleMaskAtlas::GetTextureRect(6, 6, 0, 300), {0, 0, 1, 1});
  ExpectRect(PuzzleMaskAtlas::GetTextureRect(6, 6, 400, 0), {0, 0, 1, 1});
  ExpectRect(PuzzleMaskAtlas::GetTextureRect(6, 6, nullptr), {0, 0, 1, 1});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Puzzle picture of 0 x 300 cannot be cropped to a 6 x 6 grid"));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay
