/*
 * Draws the outlines of all pieces as one mesh into a grid of single-channel mask textures, blurs
 * them near the outlines, and gives each texture a material shared by the pieces on it.
 * GenerateMaskFromMesh must run before ConfigurePiece, which relies on the grid, padding,
 * resolution and tile layout stored there. Both go through PlacementOf, so a piece with an
 * unusable outline becomes a plain square in the mask and in its renderer alike. Masks, materials
 * and blur bands are parallel lists, filled tile by tile along each row.
 */
#include "puzzle/board/puzzle_mask_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/job_system.h"
#include "engine/render/command_list.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "puzzle/board/puzzle_mask_atlas_band.h"
#include "puzzle/board/puzzle_piece_renderer.h"
#include "puzzle/board/puzzle_shaders.h"

namespace Veltrane::TesselonEngine::Gameplay {

using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

namespace {

// Ends a piece's run of points within its block; the readers stop at the first one.
const Vector2 kNoPoint{-1.0f, -1.0f};
// The band's grain: smaller blocks blur fewer pixels but draw more rectangles.
constexpr int kBandBlockPixels = 8;

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool UsableRect(Rect r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height) && r.width > 0.0f && r.height > 0.0f;
}

// Counts up to the end marker, or the whole block if there is none. Unlike UsableOutline it does
// not stop at non-finite points, because BuildMaskMesh needs the run length of broken pieces too.
int VertexRunLength(const Jobs::PuzzleMeshDataJob& job, int index) {
  int n = 0;
  for (Vector2 v : job.PointsBlock(index)) {
    if (v == kNoPoint) break;
    ++n;
  }
  return n;
}

bool UsableOutline(const Jobs::PuzzleMeshDataJob& job, int index) {
  int n = 0;
  for (Vector2 v : job.PointsBlock(index)) {
    if (v == kNoPoint) break;
    if (!Finite(v)) return false;
    ++n;
  }
  std::span<const int> triangles = job.TrianglesBlock(index);
  // A negative first index is taken to mean that the piece has no triangles.
  return n >= 3 && !triangles.empty() && triangles[0] >= 0;
}

// A cell that is only partly covered counts as a whole one: 3.0 / 1.2 = 2.5 gives 3.
int CeilCells(float extent, float span) {
  return static_cast<int>(std::ceil(extent / span));
}

}  // namespace

PuzzleMaskAtlas::PuzzleMaskAtlas()
    : puzzlePieceShader(kPuzzlePieceShader), puzzleMeshMaterial(kPuzzleMaskMeshShader) {
  RegisterPuzzleShaders();
  puzzleMeshMaterial.SetColor("_Color", engine::Color::White());
}

PuzzleMaskAtlas::~PuzzleMaskAtlas() {
  Clear();
}

// Returns the largest centred part of the picture with the grid's proportions, in fractions of the
// picture. A 1600 x 900 picture on a 4 x 3 grid has t = 1.78 and g = 1.33, so the width becomes
// 0.75 and x 0.125. A 600 x 1200 picture on a 3 x 3 grid keeps its width and gets y 0.25 and
// height 0.5.
Rect PuzzleMaskAtlas::GetTextureRect(int columns, int rows, int pictureWidth, int pictureHeight) {
  if (columns < 1 || rows < 1 || pictureWidth < 1 || pictureHeight < 1) {
    engine::Log::Warning("Puzzle picture of {0} x {1} cannot be cropped to a {2} x {3} grid",
                         pictureWidth, pictureHeight, columns, rows);
    return {0.0f, 0.0f, 1.0f, 1.0f};
  }
  const float g = static_cast<float>(columns) / static_cast<float>(rows);
  const float t = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
  if (t > g) return {(1.0f - g / t) * 0.5f, 0.0f, g / t, 1.0f};
  return {0.0f, (1.0f - t / g) * 0.5f, 1.0f, t / g};
}

// A null picture counts as 0 x 0 and so gets the warning and the uncropped rectangle.
Rect PuzzleMaskAtlas::GetTextureRect(int columns, int rows, const engine::Texture* picture) {
  return GetTextureRect(columns, rows, picture != nullptr ? picture->Width() : 0,
                        picture != nullptr ? picture->Height() : 0);
}

// The step is a fraction of the tile, so it is divided by the tile's cell count on each axis to
// keep the blur in proportion to a cell: size 0.1 over 5 cells gives 0.02. The lower limit of 1
// prevents a division by zero.
Vector2 PuzzleMaskAtlas::BlurStep(Rect tileBounds, float span, float blurMaskSize) {
  return {blurMaskSize / static_cast<float>(std::max(1, CeilCells(tileBounds.width, span))),
          blurMaskSize / static_cast<float>(std::max(1, CeilCells(tileBounds.height, span)))};
}

// Turns a percentage of a padded cell into a fraction of the tile's width: 4 percent of a 1.2 span
// on a tile 6 wide is 0.04 * 1.2 / 6 = 0.008.
float PuzzleMaskAtlas::EffectSize(Rect tileBounds, float span, float highlightEffectSize) {
  return tileBounds.width > 0.0f ? highlightEffectSize / 100.0f * span / tileBounds.width : 0.0f;
}

// Takes the piece's rectangles and anchors from the job if all of them are usable, and otherwise
// builds those of its plain cell. An index outside the job takes the second way as well.
PieceMaskPlacement PuzzleMaskAtlas::PlacementOf(const Jobs::PuzzleMeshDataJob& job, int index,
                                                Vector2Int gridSize, float pad) {
  PieceMaskPlacement p;
  if (index >= 0 && index < job.PieceCount()) {
    p.textureRect = job.GetTextureRect(index);
    p.maskRect = job.GetMaskRect(index);
    p.anchorMin = job.GetPolygonAnchorMin(index);
    p.anchorMax = job.GetPolygonAnchorMax(index);
    const bool usable = UsableRect(p.textureRect) && UsableRect(p.maskRect) &&
                        Finite(p.anchorMin) && Finite(p.anchorMax) &&
                        p.anchorMax.x > p.anchorMin.x && p.anchorMax.y > p.anchorMin.y &&
                        UsableOutline(job, index);
    if (usable) return p;
  }
  // Rejected job values may still be in p here; all four are overwritten below.
  p.degenerate = true;
  const int columns = std::max(1, gridSize.x);
  const int rows = std::max(1, gridSize.y);
  const int safeIndex = std::max(0, index);
  const auto c = static_cast<float>(safeIndex % columns);
  const auto r = static_cast<float>(safeIndex / columns);
  const float span = 1.0f + 2.0f * pad;
  const float meshX = static_cast<float>(columns) * span;
  const float meshY = static_cast<float>(rows) * span;
  p.textureRect = {c / static_cast<float>(columns), r / static_cast<float>(rows),
                   1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
  // Cells adjoin in the picture but stand apart in the mesh by the padding. With 4 columns and pad
  // 0.1, the span is 1.2 and the mesh 4.8 wide, so column 1 starts at (1.2 + 0.1) / 4.8 = 0.27
  // with width 1 / 4.8 = 0.21.
  p.maskRect = {(c * span + pad) / meshX, (r * span + pad) / meshY, 1.0f / meshX, 1.0f / meshY};
  p.anchorMin = {0.0f, 0.0f};
  p.anchorMax = {1.0f, 1.0f};
  return p;
}

std::unique_ptr<engine::Mesh> PuzzleMaskAtlas::BuildMaskMesh(const Jobs::PuzzleMeshDataJob& job,
                                                             Vector2Int gridSize, float pad) const {
  std::unique_ptr<engine::Mesh> mesh = job.GetMesh();
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
  bool patched = false;
  const float span = 1.0f + 2.0f * pad;
  // Index of the current piece's first vertex. The mesh holds the pieces' points in piece order,
  // so base must advance for intact pieces too: after runs of 40 and 36, the third piece starts at
  // 76.
  size_t base = 0;
  for (int p = 0; p < job.PieceCount(); ++p) {
    const size_t run = static_cast<size_t>(VertexRunLength(job, p));
    if (!PlacementOf(job, p, gridSize, pad).degenerate) {
      base += run;
      continue;
    }
    // The mesh data is copied at the first broken piece only; a mesh without any is returned as
    // the job made it.
    if (!patched) {
      vertices = mesh->Vertices();
      indices = mesh->Indices();
      patched = true;
    }
    const int column = p % gridSize.x;
    const int row = p / gridSize.x;
    engine::Log::Warning("Piece {0} at ({1}, {2}) has a degenerate outline; its mask is its square",
                         p, column, row);
    // Its own triangles collapse onto the cell centre, and its square takes their place.
    const float x0 = static_cast<float>(column) * span + pad;
    const float y0 = static_cast<float>(row) * span + pad;
    // The old vertices are moved rather than erased, since erasing them would shift the indices of
    // every later piece.
    for (size_t i = base; i < base + run && i < vertices.size(); ++i)
      vertices[i] = {x0 + 0.5f, y0 + 0.5f, 0.0f};
    base += run;
    // Taken before the insert, so it is the index of the square's first corner.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{x0, y0, 0.0f},
                                     {x0, y0 + 1.0f, 0.0f},
                                     {x0 + 1.0f, y0 + 1.0f, 0.0f},
                                     {x0 + 1.0f, y0, 0.0f}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  }
  if (patched) {
    mesh->SetIndices({});
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices));
  }
  return mesh;
}

namespace {

// One tile's part of the blur: where it can change anything, as rectangles in the tile's pixels.
struct TileBand {
  // In mesh units, padding included, whereas size is in pixels and step in fractions of the tile.
  Rect bounds;
  Vector2Int size;
  Vector2 step;
  std::unique_ptr<engine::Mesh> blurArea;  // null: nothing to blur
  std::unique_ptr<engine::Mesh> copyArea;
};

// Runs on a worker thread and writes nothing but the tile's two meshes.
void PrepareBand(TileBand& tile, const std::vector<MaskSegment>& outline) {
  // How many texels each way the blur reads around a pixel: its bilinear taps lie `reach` texels
  // out, each between two texels (a hair more, for the rounding of the tap positions).
  const float reach = 0.5f * std::max(std::abs(tile.step.x) * static_cast<float>(tile.size.x),
                                      std::abs(tile.step.y) * static_cast<float>(tile.size.y));
  // For a step of 0.02 on a 512 pixel tile, reach is 5.12 and the footprint 6, which makes the
  // margin below 6 * 1.4143 + 1 = 9.5 pixels.
  const int footprint = static_cast<int>(std::floor(reach + 0.01f)) + 1;
  // A pixel whose footprint holds both values has an outline crossing between two neighbouring
  // texels of it: within footprint * sqrt(2) + 0.5 of the pixel. Half a pixel more covers the
  // snapping of the mesh's vertices and the projection's rounding.
  const float margin = static_cast<float>(footprint) * 1.4143f + 1.0f;
  const MaskBlocks band =
      PuzzleMaskAtlasBand::MarkBlocks(outline, tile.bounds, tile.size, margin, kBandBlockPixels);
  // Both meshes stay null, and the caller then leaves this tile sharp.
  if (band.Count() == 0) return;
  tile.blurArea = PuzzleMaskAtlasBand::RectangleMesh(band, tile.size);
  // The blur reads the sharp tile from a copy of the band grown by the footprint.
  tile.copyArea = PuzzleMaskAtlasBand::RectangleMesh(band, tile.size, footprint);
}

// Blurs the sharp tile inside its band, from a copy of the band in a borrowed texture (only the
// copied part of it is ever read).
void BlurBand(engine::Handle<engine::RenderTexture> mask, const TileBand& tile,
              engine::Material& blur, const engine::Matrix4x4& view) {
  // The blur cannot read the texture it is drawing into, hence the second one. It shares the
  // mask's description, so one projection fits both passes.
  engine::Handle<engine::RenderTexture> sharp =
      engine::RenderTexture::GetTemporary(mask->Desc(), engine::InitialContents::Undefined);
  engine::Material copy(kPuzzleMaskCopyShader);
  copy.SetMainTexture(engine::Handle<engine::Texture>(mask));
  blur.SetFloat("_BlurX", tile.step.x);
  blur.SetFloat("_BlurY", tile.step.y);
  blur.SetMainTexture(engine::Handle<engine::Texture>(sharp));
  engine::CommandList commands;
  commands.SetViewMatrix(view);
  // The band meshes are in tile pixels, so the projection spans the pixel size and not the mesh
  // bounds used for the sharp pass.
  commands.SetOrtho(0.0f, static_cast<float>(tile.size.x), 0.0f, static_cast<float>(tile.size.y),
                    0.1f, 2.0f);
  commands.SetRenderTarget(sharp);
  commands.DrawMesh(*tile.copyArea, engine::Matrix4x4::Identity(), copy);
  // Only the band is redrawn; pixels outside it keep their sharp values.
  commands.SetRenderTarget(mask);
  commands.DrawMesh(*tile.blurArea, engine::Matrix4x4::Identity(), blur);
  commands.Execute();
  // Given back only after Execute, because the recorded draws use it.
  engine::RenderTexture::ReleaseTemporary(sharp);
}

}  // namespace

// Replaces any earlier masks. Each tile is drawn sharp first, then blurred in its band once the
// worker has finished.
void PuzzleMaskAtlas::GenerateMaskFromMesh(const Jobs::PuzzleMeshDataJob& job, Vector2Int gridSize,
                                           const MaskAtlasSettings& settings) {
  Clear();
  gridSize_ = gridSize;
  resolution_ = settings.resolution;
  padding_ = settings.puzzlePiecePadding;
  const int res = settings.resolution;
  maskMaterialHelper = MaskMaterialHelper::Create(gridSize, res, settings.maxTextureSize);
  // Masks and materials stay empty in this case, and ConfigurePiece then leaves the renderers'
  // materials alone.
  if (maskMaterialHelper.TileCount() == 0) {
    engine::Log::Error("Mask atlas: no tiles for a {0} x {1} grid at {2} pixels per cell",
                       gridSize.x, gridSize.y, res);
    return;
  }

  // The passes below change the active target, so the caller's is kept as a handle and put back at
  // the end.
  engine::RenderTexture* active = engine::RenderTexture::Active();
  const engine::Handle<engine::RenderTexture> previous =
      active != nullptr ? active->GetRenderHandle() : engine::Handle<engine::RenderTexture>();

  const float span = 1.0f + 2.0f * padding_;
  const Vector2 meshSize{static_cast<float>(gridSize.x) * span,
                         static_cast<float>(gridSize.y) * span};
  std::unique_ptr<engine::Mesh> mesh = BuildMaskMesh(job, gridSize, padding_);
  // Places the view one unit away from the mesh plane z = 0, within the depth range of 0.1 to 2
  // that the projections use.
  const engine::Matrix4x4 view =
      engine::Matrix4x4::TRS({0.0f, 0.0f, -1.0f}, engine::Quaternion::Identity(), {1, 1, 1});
  const engine::Vector4 strength = settings.highlightEffectStrength;

  // Must be complete before the job is scheduled: the worker holds references to the entries, and
  // growing the vector could move them.
  std::vector<TileBand> bands;
  for (int ty = 0; ty < maskMaterialHelper.maxTextures.y; ++ty) {
    for (int tx = 0; tx < maskMaterialHelper.maxTextures.x; ++tx) {
      TileBand& tile = bands.emplace_back();
      tile.bounds = maskMaterialHelper.TileMaskBounds({tx, ty}, meshSize, span);
      tile.size = maskMaterialHelper.TilePixelSize({tx, ty}, res);
      tile.step = BlurStep(tile.bounds, span, settings.blurMaskSize);
    }
  }
  // The bands are worked out on a worker while this thread makes the tiles and draws them sharp;
  // the job only reads the mesh, which nothing changes until it is complete.
  const bool blurred = settings.blurMaskSize > 0.0f;
  std::vector<MaskSegment> outline;
  engine::JobSystem& jobs = engine::JobSystem::Main();
  engine::JobHandle bandsReady;
  if (blurred) {
    // The job captures the mesh, the bands and the outline by reference, so it has to be completed
    // before this method returns.
    bandsReady = jobs.Schedule(1, [&](size_t, size_t) {
      outline = PuzzleMaskAtlasBand::OutlineEdges(*mesh);
      for (TileBand& tile : bands)
        PrepareBand(tile, outline);
    });
  }

  for (int ty = 0; ty < maskMaterialHelper.maxTextures.y; ++ty) {
    for (int tx = 0; tx < maskMaterialHelper.maxTextures.x; ++tx) {
      // The number of masks made so far is the index of this tile, as both loops run in the same
      // order. This thread reads only bounds and size, while the worker writes only the two band
      // meshes.
      const TileBand& tile = bands[masks.size()];
      // Every pixel is written below (the clear), so the device need not clear it first.
      engine::Handle<engine::RenderTexture> mask = engine::RenderTexture::Create(
          engine::RenderTextureDesc{tile.size.x, tile.size.y, engine::TextureFormat::R8, false},
          engine::Format("PuzzleMask_{0}_{1}", tx, ty), engine::InitialContents::Undefined);
      engine::CommandList commands;
      commands.SetRenderTarget(mask);
      commands.SetViewMatrix(view);
      commands.SetOrtho(tile.bounds.xMin(), tile.bounds.xMax(), tile.bounds.yMin(),
                        tile.bounds.yMax(), 0.1f, 2.0f);
      commands.ClearColor(engine::Color::Black());
      commands.DrawMesh(*mesh, engine::Matrix4x4::Identity(), puzzleMeshMaterial);
      commands.Execute();
      masks.push_back(mask);

      auto material = std::make_shared<engine::Material>(puzzlePieceShader);
      // The blur is later drawn into this same texture, so the material needs no update
      // afterwards.
      material->SetTexture("_MaskTex", mask);
      material->SetFloat("_EffectSize",
                         EffectSize(tile.bounds, span, settings.highlightEffectSize));
      material->SetVector("_EffectStrength", {strength.x / 100.0f, strength.y / 100.0f,
                                              strength.z / 100.0f, strength.w / 100.0f});
      puzzlePieceMaterials.push_back(std::move(material));
    }
  }

  // The band meshes may be read only from here on.
  jobs.Complete(bandsReady);
  if (blurred) {
    engine::Material blur(kPuzzleBlurShader);
    for (size_t i = 0; i < masks.size(); ++i) {
      if (masks[i] && bands[i].blurArea) BlurBand(masks[i], bands[i], blur, view);
    }
  }
  engine::RenderTexture::SetActive(previous.Get());
}

// The index must belong to the same job and grid as the last GenerateMaskFromMesh, since the tile
// is worked out from the stored grid.
void PuzzleMaskAtlas::ConfigurePiece(PuzzlePieceRenderer& renderer, int index,
                                     const Jobs::PuzzleMeshDataJob& job,
                                     engine::Handle<engine::Texture> picture, Rect crop) const {
  const PieceMaskPlacement placement = PlacementOf(job, index, gridSize_, padding_);
  const int columns = std::max(1, gridSize_.x);
  const Vector2Int tile = maskMaterialHelper.TileOf(index % columns, index / columns);
  const int tileIndex = maskMaterialHelper.TileIndex(tile);
  // Without a matching tile the renderer keeps the material it has.
  if (tileIndex >= 0 && tileIndex < static_cast<int>(puzzlePieceMaterials.size()))
    renderer.SetMaterial(puzzlePieceMaterials[static_cast<size_t>(tileIndex)]);

  // The piece's rectangle is relative to the cropped part and is mapped to the whole picture: with
  // crop x 0.125 and width 0.75, a piece at 0.5 with width 0.25 lands at 0.125 + 0.5 * 0.75 = 0.5
  // with width 0.1875.
  const Rect tr = placement.textureRect;
  const Rect inCrop{crop.x + tr.x * crop.width, crop.y + tr.y * crop.height, tr.width * crop.width,
                    tr.height * crop.height};
  // The mask rectangle covers the whole mesh, so it is converted to the one tile whose texture the
  // material samples.
  renderer.ConfigureTexture(
      picture, inCrop, maskMaterialHelper.ToTileCoordinates(placement.maskRect, tile, resolution_));
  renderer.UpdatePivotPoint(placement.anchorMin, placement.anchorMax);
}

// The textures are destroyed explicitly. The materials are shared pointers, so clearing the list
// gives up only the atlas's own reference to them.
void PuzzleMaskAtlas::Clear() {
  for (const auto& mask : masks)
    engine::Texture::Destroy(mask);
  masks.clear();
  puzzlePieceMaterials.clear();
}

}  // namespace Veltrane::TesselonEngine::Gameplay
