#pragma once
// BaseClusterShadowEffect: a shadow under a whole cluster while it is dragged, drawn from a
// one-channel texture of the cluster's mask shapes. The handler (ClustersShadowEffectHandler) owns
// one effect per cluster; the game places no handler, so no effect exists in a running game.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/board/puzzle.h"
#include "puzzle/board/puzzle_piece.h"
#include "puzzle/board/puzzle_piece_cluster.h"

namespace Veltrane::TesselonEngine::Gameplay {

class BaseClusterShadowEffect : public engine::Component {
 public:
  engine::Handle<engine::RenderTexture> renderTexture;
  std::shared_ptr<engine::Material> textureRewriteMaterial;  // editor-set
  engine::Rect currentTextureRect;  // cells covered by the texture; empty until the first piece
  engine::Handle<engine::RawImage> rawImage;

  engine::RectTransform* RectTransform() const { return rectTransform_.Get(); }
  Puzzle* PuzzleView() const { return puzzleView_.Get(); }
  void SetPuzzleView(Puzzle* board) {
    puzzleView_ = board != nullptr ? board->HandleOf<Puzzle>() : engine::Handle<Puzzle>();
  }
  // Owned by the board; the handler clears the effect when the board removes the cluster.
  PuzzlePieceCluster* AssignedCluster = nullptr;

  // Grows the covered cells to take in the piece's cell.
  void AddPieceCell(const PuzzlePiece& piece);
  // Grows the covered cells, and the render texture with them (the old shapes kept where they
  // were), then draws the piece's mask shape from its mask tile into it: the union of the
  // cluster's shapes at the board's piece pixel resolution. A piece without a mask tile (no atlas)
  // only grows the cells.
  void AddPieceShape(const PuzzlePiece& piece);

  virtual void OnClusterDrag(PuzzlePiece& target) = 0;
  virtual void OnClusterDrop() = 0;
  // Destroys the render texture, if any.
  virtual void Clear();

 protected:
  BaseClusterShadowEffect() = default;
  BaseClusterShadowEffect(const BaseClusterShadowEffect& other);

  void OnCreated() override;
  void OnDisposed() override { Clear(); }

 private:
  engine::Handle<engine::RectTransform> rectTransform_;
  engine::Handle<Puzzle> puzzleView_;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
