#pragma once
// MaskMaterialHelper: how the mask layout of a grid is split into tiles. The layout gives every
// cell a padded square of `resolution` pixels; a tile holds at most maxPiecesPerTexture cells
// across and up, and the grid needs maxTextures tiles across and up, numbered row of tiles by row
// of tiles, left to right. Pure arithmetic, shared by the atlas build and the piece set-up.

#include "engine/core/math.h"

namespace Veltrane::TesselonEngine::Gameplay {

struct MaskMaterialHelper {
  engine::Vector2Int maxPiecesPerTexture;
  engine::Vector2Int maxTextures;
  engine::Vector2Int totalTextureSize;

  // The layout of a grid of gridSize (columns, rows). A resolution above the tile limit still
  // puts one cell per tile rather than none; a resolution below 1 or an empty grid gives no tiles.
  static MaskMaterialHelper Create(engine::Vector2Int gridSize, int resolution,
                                   engine::Vector2Int maxTextureSize);

  int TileCount() const { return maxTextures.x * maxTextures.y; }
  // The tile (tx, ty) holding cell (column, row), and its index in tile order.
  engine::Vector2Int TileOf(int column, int row) const;
  int TileIndex(engine::Vector2Int tile) const { return maxTextures.x * tile.y + tile.x; }
  // The tile's size in pixels: the rest of the layout for the last tile of a row or column.
  engine::Vector2Int TilePixelSize(engine::Vector2Int tile, int resolution) const;
  // The tile's part of mask space (meshSize is the whole of it, span the side of a padded cell).
  engine::Rect TileMaskBounds(engine::Vector2Int tile, engine::Vector2 meshSize, float span) const;
  // The tile's origin and size normalised over the whole layout.
  engine::Rect TileRectInLayout(engine::Vector2Int tile, int resolution) const;
  // A rectangle normalised over the whole layout, as coordinates inside the tile.
  engine::Rect ToTileCoordinates(engine::Rect layoutRect, engine::Vector2Int tile,
                                 int resolution) const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
