#pragma once
// ClustersShadowEffectHandler: would keep one cluster shadow effect per cluster of its board,
// made from `clusterShadowTemplate` on the first snap into the cluster, fed with each joining
// piece, told of drags and drops of clustered pieces, and destroyed with its cluster. Its
// OnCreated subscribes to nothing, so in the game it stays idle; the handlers below are what a
// subscriber (the board's piece-created and cluster-removed events, a piece's drag handler) calls.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "puzzle/board/cluster_shadow_effect_base.h"
#include "puzzle/board/puzzle.h"

namespace Veltrane::TesselonEngine::Gameplay {

class ClustersShadowEffectHandler : public engine::Component {
 public:
  engine::Template clusterShadowTemplate;  // editor-set; its root holds a BaseClusterShadowEffect
  std::vector<engine::Handle<BaseClusterShadowEffect>> effects;

  // The board on this object.
  Puzzle* PuzzleView() const { return GetComponent<Puzzle>(); }

  void OnPuzzlePieceCreated(PuzzlePiece* piece);
  void OnPuzzlePieceSnappedToCluster(PuzzlePiece* piece);
  void OnPieceDrag(PuzzlePiece* piece);
  void OnPiecePointerUp(PuzzlePiece* piece);
  void OnClusterRemoved(PuzzlePieceCluster* cluster);

  // The effect assigned to a cluster, or null.
  BaseClusterShadowEffect* EffectOf(const PuzzlePieceCluster* cluster) const;

 protected:
  void OnCreated() override {}  // subscribes to nothing: the cluster shadows stay off
};

}  // namespace Veltrane::TesselonEngine::Gameplay
