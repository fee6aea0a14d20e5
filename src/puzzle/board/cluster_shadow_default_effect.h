#pragma once
// DefaultClusterShadowEffect: fades in under the dragged piece at the cluster's lowest corner
// (plus shadowOffset) when a drag starts, once until the drop, and fades out on the drop.

#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/playback_tween.h"
#include "puzzle/board/cluster_shadow_effect_base.h"

namespace Veltrane::TesselonEngine::Gameplay {

class DefaultClusterShadowEffect : public BaseClusterShadowEffect {
 public:
  engine::Vector2 shadowOffset;                             // editor-set, world units
  engine::Handle<engine::tween::PlaybackTween> colorTween;  // the colour tween on this object
  bool State = false;                                       // between a drag and its drop

  DefaultClusterShadowEffect() = default;
  DefaultClusterShadowEffect(const DefaultClusterShadowEffect& other)
      : BaseClusterShadowEffect(other), shadowOffset(other.shadowOffset) {}

  void OnClusterDrag(PuzzlePiece& target) override;
  void OnClusterDrop() override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
