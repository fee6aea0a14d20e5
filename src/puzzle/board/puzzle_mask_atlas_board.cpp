/*
 * Adapts the board's model data to PuzzleMaskAtlas, which does the actual building and
 * configuring. A build takes its sizes from the settings table and its highlight values from this
 * object's fields. ConfigurePiece then works from that last build, so GenerateMaskFromMesh has to
 * run first.
 */
#include "puzzle/board/puzzle_mask_atlas_board.h"

#include <type_traits>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/board/puzzle_piece_renderer.h"
#include "puzzle/board/puzzle_settings_table.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

using Table = Tools::Settings::PuzzleSettings;

// The picture's texture, while the model's texture type may still be an opaque reference that
// names no texture the renderer can read.
template <class T>
engine::Handle<engine::Texture> PictureOf(const T& texture) {
  // Decided at compile time, so both kinds of texture type build; an unconvertible one yields an
  // empty handle.
  if constexpr (std::is_convertible_v<T, engine::Handle<engine::Texture>>) {
    return texture;
  } else {
    (void)texture;
    return {};
  }
}

}  // namespace

engine::Rect BoardMaskAtlas::GetTextureRect(const Model::PuzzleData& data,
                                            const Model::PuzzleTexture& texture) {
  return PuzzleMaskAtlas::GetTextureRect(data.columns, data.rows, PictureOf(texture).Get());
}

void BoardMaskAtlas::GenerateMaskFromMesh(const Jobs::PuzzleMeshDataJob& job,
                                          const Model::PuzzleData& data) {
  // Each field is overwritten, so the defaults in MaskAtlasSettings have no effect here. The
  // highlight values are read now, and a later change to them reaches the materials only with the
  // next build.
  MaskAtlasSettings settings;
  settings.resolution = Table::PuzzlePiecePixelResolution;
  settings.maxTextureSize = Table::MaxMaskTextureSize;
  settings.puzzlePiecePadding = Table::PuzzlePiecePaddingSize;
  settings.blurMaskSize = Table::BlurMaskSize;
  settings.highlightEffectStrength = highlightEffectStrength;
  settings.highlightEffectSize = highlightEffectSize;
  atlas_.GenerateMaskFromMesh(job, {data.columns, data.rows}, settings);
}

void BoardMaskAtlas::ConfigurePiece(PuzzlePiece& piece, int index,
                                    const Jobs::PuzzleMeshDataJob& job,
                                    const Model::PuzzleData& /*data*/,
                                    const Model::PuzzleTexture& texture, engine::Rect textureRect) {
  PuzzlePieceRenderer* renderer = piece.GetComponent<PuzzlePieceRenderer>();
  // A piece without the component is logged and skipped, leaving the atlas and the other pieces
  // unaffected.
  if (renderer == nullptr) {
    engine::Log::Error("Piece {0} has no PuzzlePieceRenderer; it is not drawn", index);
    return;
  }
  atlas_.ConfigurePiece(*renderer, index, job, PictureOf(texture), textureRect);
}

}  // namespace Veltrane::TesselonEngine::Gameplay
