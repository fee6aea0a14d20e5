#pragma once
// PuzzleMaskAtlas: the board's mask tiles and piece materials. At game start the combined mask
// mesh of the outline job is drawn, tile by tile, into single-channel render textures (white
// inside every outline, black elsewhere), each softened by one blur pass, and each tile gets one
// piece material that reads it as "_MaskTex". A piece then shows the picture through its raw
// image, and the piece shader hides what lies outside its outline by reading its tile.
//
// Main thread only, after the job has completed. The active render target is the same after a
// build as before it, and every temporary texture the build borrows is given back.

#include <memory>
#include <string>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "puzzle/board/mask_material_helper.h"
#include "puzzle/geometry/puzzle_mesh_data_job.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzlePieceRenderer;

struct MaskAtlasSettings {
  int resolution = 336;  // pixels per padded cell
  engine::Vector2Int maxTextureSize{8192, 8192};
  float puzzlePiecePadding = 0.25f;
  float blurMaskSize = 0.003f;  // blur radius in padded cells; 0 for none
  // The piece template's highlight values (percent).
  engine::Vector4 highlightEffectStrength{30.0f, 30.0f, 30.0f, 30.0f};
  float highlightEffectSize = 2.5f;
};

// Where one piece's picture, mask and bounds lie, from the job's results; a piece whose outline
// the job could not give (not finite, empty, no triangles) gets its cell square instead.
struct PieceMaskPlacement {
  engine::Rect textureRect;  // normalised over the whole grid
  engine::Rect maskRect;     // normalised over the whole mask layout
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;
  bool degenerate = false;
};

class PuzzleMaskAtlas {
 public:
  PuzzleMaskAtlas();
  ~PuzzleMaskAtlas();
  PuzzleMaskAtlas(const PuzzleMaskAtlas&) = delete;
  PuzzleMaskAtlas& operator=(const PuzzleMaskAtlas&) = delete;

  // The largest centred part of a picture with the grid's aspect, normalised (x, y, w, h). A
  // picture or grid without area gives the whole picture, with a warning.
  static engine::Rect GetTextureRect(int columns, int rows, int pictureWidth, int pictureHeight);
  static engine::Rect GetTextureRect(int columns, int rows, const engine::Texture* picture);

  // The blur's tap spacing ("_BlurX", "_BlurY") in a tile's UV units: blurMaskSize of one padded
  // cell of side span.
  static engine::Vector2 BlurStep(engine::Rect tileBounds, float span, float blurMaskSize);
  // The highlight's width ("_EffectSize") as a fraction of the tile's width.
  static float EffectSize(engine::Rect tileBounds, float span, float highlightEffectSize);

  static PieceMaskPlacement PlacementOf(const Jobs::PuzzleMeshDataJob& job, int index,
                                        engine::Vector2Int gridSize, float puzzlePiecePadding);

  // Replaces the tiles and materials with new ones for the job's pieces on a grid of gridSize
  // (columns, rows).
  void GenerateMaskFromMesh(const Jobs::PuzzleMeshDataJob& job, engine::Vector2Int gridSize,
                            const MaskAtlasSettings& settings);
  // Gives piece `index` its tile's material, the picture through `crop`, its mask rectangle in
  // its tile and its bounds, from the last build.
  void ConfigurePiece(PuzzlePieceRenderer& renderer, int index, const Jobs::PuzzleMeshDataJob& job,
                      engine::Handle<engine::Texture> picture, engine::Rect crop) const;
  // Destroys every tile, then every material.
  void Clear();

  std::string puzzlePieceShader;
  engine::Material puzzleMeshMaterial;
  MaskMaterialHelper maskMaterialHelper;
  std::vector<engine::Handle<engine::RenderTexture>> masks;
  std::vector<std::shared_ptr<engine::Material>> puzzlePieceMaterials;

  int Resolution() const { return resolution_; }

 private:
  // The job's mesh, with the runs of degenerate pieces collapsed and their squares added.
  std::unique_ptr<engine::Mesh> BuildMaskMesh(const Jobs::PuzzleMeshDataJob& job,
                                              engine::Vector2Int gridSize, float pad) const;

  engine::Vector2Int gridSize_;
  int resolution_ = 0;
  float padding_ = 0.25f;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
