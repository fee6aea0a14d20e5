/*
 * Plays one colour tween forward on a drag and backward on the drop, moving the effect's object to
 * the dragged piece in between. State lets just the first drag call after a drop act, so repeated
 * calls neither restart the tween nor reposition the shadow.
 */
#include "puzzle/board/cluster_shadow_default_effect.h"

#include "engine/core/object.h"

namespace Veltrane::TesselonEngine::Gameplay {

void DefaultClusterShadowEffect::OnCreated() {
  BaseClusterShadowEffect::OnCreated();
  if (auto* tween = GetComponent<engine::tween::PlaybackTween>())
    colorTween = tween->HandleOf<engine::tween::PlaybackTween>();
}

void DefaultClusterShadowEffect::OnClusterDrag(PuzzlePiece& target) {
  if (State) return;
  State = true;
  if (engine::tween::PlaybackTween* tween = colorTween.Get()) tween->PlayForward(false);
  engine::GameObject* self = GetGameObject();
  self->SetParent(target.GetGameObject(), true);
  self->SetAsFirstSibling();
  // Without an assigned cluster the piece's own position serves as the corner.
  engine::Vector2 corner = static_cast<engine::Vector2>(target.WorldPosition());
  if (AssignedCluster != nullptr) corner = AssignedCluster->Min();
  const engine::Vector3 current = GetTransform()->Position();
  GetTransform()->SetPosition({corner.x + shadowOffset.x, corner.y + shadowOffset.y, current.z});
}

void DefaultClusterShadowEffect::OnClusterDrop() {
  if (engine::tween::PlaybackTween* tween = colorTween.Get()) tween->PlayBackward(false);
  State = false;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
