#pragma once
// GraphicsTween: what the alpha and colour tweens share: the objects whose graphics they animate,
// collected once at initialisation (objects added later are left alone).

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "ui/tween_base.h"
#include "ui/tween_graphics.h"

namespace Veltrane::TesselonEngine::Tween {

class GraphicsTween : public TweenBase {
 public:
  // Editor values. An empty list (the default) animates the tween's own object; absent animates
  // nothing.
  std::optional<std::vector<engine::Handle<engine::GameObject>>> customObjects =
      std::vector<engine::Handle<engine::GameObject>>{};
  bool propagate = false;

  const std::vector<Graphics>& graphics() const { return graphics_; }

  void RemapReferences(const engine::HandleRemap& remap) override {
    if (!customObjects.has_value()) return;
    for (auto& handle : *customObjects)
      handle = remap.Remap(handle);
  }

 protected:
  GraphicsTween() = default;

  // Collects the graphics to animate; once, at initialisation.
  void ParseGraphics() { graphics_ = DoParse(customObjects, propagate, GetGameObject()); }

  std::vector<Graphics> graphics_;
};

}  // namespace Veltrane::TesselonEngine::Tween
