/*
 * Passes piece and cluster events on to the shadow effect assigned to the piece's cluster,
 * creating that effect on the first snap. EffectOf is the one lookup, a linear search over handles
 * that may have died. Events for a cluster without an effect are ignored, except the snap that
 * creates it.
 */
#include "puzzle/board/cluster_shadow_effects_handler.h"

#include <algorithm>

#include "engine/core/object.h"

namespace Veltrane::TesselonEngine::Gameplay {

BaseClusterShadowEffect* ClustersShadowEffectHandler::EffectOf(
    const PuzzlePieceCluster* cluster) const {
  // A null cluster must not be searched for: it would match an effect whose AssignedCluster is
  // null.
  if (cluster == nullptr) return nullptr;
  for (const auto& handle : effects) {
    BaseClusterShadowEffect* effect = handle.Get();
    if (effect != nullptr && effect->AssignedCluster == cluster) return effect;
  }
  return nullptr;
}

void ClustersShadowEffectHandler::OnPuzzlePieceCreated(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  Subscriptions() += piece->OnSnappedToPuzzleCluster.Connect(
      [this](PuzzlePiece* p, PuzzlePieceEventOrigin) { OnPuzzlePieceSnappedToCluster(p); });
}

void ClustersShadowEffectHandler::OnPuzzlePieceSnappedToCluster(PuzzlePiece* piece) {
  if (piece == nullptr || piece->Cluster == nullptr) return;
  BaseClusterShadowEffect* effect = EffectOf(piece->Cluster);
  if (effect == nullptr) {
    Puzzle* board = PuzzleView();
    if (board == nullptr || !clusterShadowTemplate.IsValid()) return;
    engine::GameObject* go = engine::Instantiate(clusterShadowTemplate, board->GetGameObject());
    effect = go != nullptr ? go->GetComponent<BaseClusterShadowEffect>() : nullptr;
    // A template without an effect on its root is of no use, so its instance is destroyed again.
    if (effect == nullptr) {
      if (go != nullptr) engine::Destroy(go);
      return;
    }
    // Board and cluster are set before AddPieceShape, which needs the board's piece size to size
    // the image.
    effect->SetPuzzleView(board);
    effect->AssignedCluster = piece->Cluster;
    effects.push_back(effect->HandleOf<BaseClusterShadowEffect>());
  }
  effect->AddPieceShape(*piece);
}

void ClustersShadowEffectHandler::OnPieceDrag(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  if (BaseClusterShadowEffect* effect = EffectOf(piece->Cluster)) effect->OnClusterDrag(*piece);
}

void ClustersShadowEffectHandler::OnPiecePointerUp(PuzzlePiece* piece) {
  if (piece == nullptr) return;
  if (BaseClusterShadowEffect* effect = EffectOf(piece->Cluster)) effect->OnClusterDrop();
}

void ClustersShadowEffectHandler::OnClusterRemoved(PuzzlePieceCluster* cluster) {
  BaseClusterShadowEffect* effect = EffectOf(cluster);
  if (effect == nullptr) return;
  effect->Clear();
  // Cleared so that EffectOf cannot match this effect with a cluster the board is giving up.
  effect->AssignedCluster = nullptr;
  engine::Destroy(effect->GetGameObject());
  // Tests for destroyed objects as well as dead handles, since a handle may still resolve right
  // after Destroy.
  std::erase_if(effects, [](const auto& h) {
    const BaseClusterShadowEffect* e = h.Get();
    return e == nullptr || e->IsDestroyed();
  });
}

}  // namespace Veltrane::TesselonEngine::Gameplay
