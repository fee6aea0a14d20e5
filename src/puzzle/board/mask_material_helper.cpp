/*
 * Splits a grid's mask layout into tiles that fit a texture size limit. Create fixes the cells per
 * tile, the tile counts and the total pixels, and the other methods derive from these. The
 * resolution is not stored, so callers must pass the one given to Create.
 */
#include "puzzle/board/mask_material_helper.h"

#include <algorithm>

namespace Veltrane::TesselonEngine::Gameplay {

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;

namespace {

// Rounds up for positive operands: 20 cells at 8 per tile give 27 / 8 = 3 tiles.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

}  // namespace

MaskMaterialHelper MaskMaterialHelper::Create(Vector2Int gridSize, int resolution,
                                              Vector2Int maxTextureSize) {
  MaskMaterialHelper helper;
  if (resolution < 1 || gridSize.x < 1 || gridSize.y < 1) return helper;
  // A limit of 2048 at resolution 256 gives 8 cells per tile; 20 columns then need 3 tiles and
  // 5120 pixels in all.
  helper.maxPiecesPerTexture = {std::max(1, maxTextureSize.x / resolution),
                                std::max(1, maxTextureSize.y / resolution)};
  helper.maxTextures = {CeilDiv(gridSize.x, helper.maxPiecesPerTexture.x),
                        CeilDiv(gridSize.y, helper.maxPiecesPerTexture.y)};
  helper.totalTextureSize = {gridSize.x * resolution, gridSize.y * resolution};
  return helper;
}

Vector2Int MaskMaterialHelper::TileOf(int column, int row) const {
  // Guards the divisions below against a layout without tiles.
  if (maxPiecesPerTexture.x < 1 || maxPiecesPerTexture.y < 1) return {0, 0};
  return {column / maxPiecesPerTexture.x, row / maxPiecesPerTexture.y};
}

Vector2Int MaskMaterialHelper::TilePixelSize(Vector2Int tile, int resolution) const {
  const Vector2Int step{resolution * maxPiecesPerTexture.x, resolution * maxPiecesPerTexture.y};
  // Clamping both edges to the layout shortens the last tile: for tile 2 of 5120 pixels, 5120 -
  // 4096 = 1024. A tile past the end gets size 0.
  return {std::min(step.x * (tile.x + 1), totalTextureSize.x) -
              std::min(step.x * tile.x, totalTextureSize.x),
          std::min(step.y * (tile.y + 1), totalTextureSize.y) -
              std::min(step.y * tile.y, totalTextureSize.y)};
}

// The same clamping in mask units: with span 1.5, 8 cells per tile and a mesh 30 wide, tile 2 runs
// from 24 to 30.
Rect MaskMaterialHelper::TileMaskBounds(Vector2Int tile, Vector2 meshSize, float span) const {
  const float stepX = span * static_cast<float>(maxPiecesPerTexture.x);
  const float stepY = span * static_cast<float>(maxPiecesPerTexture.y);
  const float left = std::min(stepX * static_cast<float>(tile.x), meshSize.x);
  const float right = std::min(stepX * static_cast<float>(tile.x + 1), meshSize.x);
  const float bottom = std::min(stepY * static_cast<float>(tile.y), meshSize.y);
  const float top = std::min(stepY * static_cast<float>(tile.y + 1), meshSize.y);
  return Rect::MinMax(left, bottom, right, top);
}

Rect MaskMaterialHelper::TileRectInLayout(Vector2Int tile, int resolution) const {
  if (totalTextureSize.x < 1 || totalTextureSize.y < 1) return {};
  const Vector2Int size = TilePixelSize(tile, resolution);
  const auto totalX = static_cast<float>(totalTextureSize.x);
  const auto totalY = static_cast<float>(totalTextureSize.y);
  // Tile 2 in the example of 5120 pixels starts at 4096 / 5120 = 0.8 and is 0.2 wide.
  return {static_cast<float>(tile.x * maxPiecesPerTexture.x * resolution) / totalX,
          static_cast<float>(tile.y * maxPiecesPerTexture.y * resolution) / totalY,
          static_cast<float>(size.x) / totalX, static_cast<float>(size.y) / totalY};
}

Rect MaskMaterialHelper::ToTileCoordinates(Rect layoutRect, Vector2Int tile, int resolution) const {
  const Rect t = TileRectInLayout(tile, resolution);
  // An empty tile would divide by zero, so the rectangle is returned unchanged; the negated tests
  // catch NaN too.
  if (!(t.width > 0.0f) || !(t.height > 0.0f)) return layoutRect;
  // In a tile at 0.8 with width 0.2, a layout x of 0.85 becomes 0.25 and a width of 0.05 becomes
  // 0.25.
  return {(layoutRect.x - t.x) / t.width, (layoutRect.y - t.y) / t.height,
          layoutRect.width / t.width, layoutRect.height / t.height};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
