#pragma once
// Where a mask tile's blur can change anything. The sharp tile is 0 or 1 per pixel, and the blur
// of a pixel whose whole footprint holds one value is that value again, so only a band along the
// outlines of the mask mesh needs the blur pass; everywhere else the sharp pixel is already the
// answer. The band is kept as square blocks of pixels, marked around every outline edge of the
// mesh, and drawn as a mesh of axis-aligned rectangles whose corners lie on pixel corners.
//
// An outline edge is an edge of the mesh's triangles that does not have a triangle on each side.
// Triangles are compared by vertex index, so anything unusual (a vertex repeated at one position,
// a triangle of no area, overlapping triangles) only adds edges to the band, never removes one.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace Veltrane::TesselonEngine::Gameplay {

struct MaskSegment {
  engine::Vector2 from;
  engine::Vector2 to;
};

// A grid of blocks over a tile of pixels, one byte per block (non-zero: in the band), row after
// row from the tile's bottom-left block.
struct MaskBlocks {
  int blockSize = 1;
  int columns = 0;
  int rows = 0;
  std::vector<uint8_t> marks;

  int Count() const;  // marked blocks
};

class PuzzleMaskAtlasBand {
 public:
  // The mesh's outline edges, in the mesh's own space.
  static std::vector<MaskSegment> OutlineEdges(const engine::Mesh& mesh);

  // Marks every block of a tile of tilePixels that comes within marginPixels of an edge; the
  // tile shows tileBounds of the edges' space.
  static MaskBlocks MarkBlocks(const std::vector<MaskSegment>& edges, engine::Rect tileBounds,
                               engine::Vector2Int tilePixels, float marginPixels, int blockSize);

  // The marked blocks as rectangles in the tile's pixels (x right, y up from the bottom-left),
  // runs of a block row joined, and runs repeated in the rows above joined into one. With
  // growPixels, every rectangle reaches that much further each way (within the tile), so the
  // rectangles cover the blocks grown by it; grown ones may overlap.
  static std::unique_ptr<engine::Mesh> RectangleMesh(const MaskBlocks& blocks,
                                                     engine::Vector2Int tilePixels,
                                                     int growPixels = 0);
};

}  // namespace Veltrane::TesselonEngine::Gameplay
