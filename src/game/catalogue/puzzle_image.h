#pragma once
// PuzzleImage: the whole puzzle picture shown as a reference over the board. Its tween (on the
// same object) at progress 1 shows it, at 0 hides it.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Gameplay {

class PuzzleImage : public engine::Component {
 public:
  engine::Handle<Tween::TweenBase> animationTween;
  engine::Handle<engine::RawImage> image;

  void SetImage(engine::Handle<engine::Texture> texture, engine::Rect rect);
  // Without animation the tween jumps to its end; with it, it plays there (not reset).
  void SetState(bool state, bool animate);

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
