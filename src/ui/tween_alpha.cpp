#include "ui/tween_alpha.h"

#include "engine/core/template.h"

namespace Veltrane::TesselonEngine::Tween {

void AlphaTween::RemapReferences(const engine::HandleRemap& remap) {
  if (!customObjects.has_value()) return;
  for (auto& handle : *customObjects)
    handle = remap.Remap(handle);
}

void AlphaTween::OnInitialized() {
  graphics_ = DoParse(customObjects, propagate, GetGameObject());
  if (!graphics_.empty()) _value = graphics_.front().GetAlpha();
}

void AlphaTween::AtProgress(float value, PlaybackDirection direction) {
  auto [a, b] = Ends(from, to, direction);
  float t = Factor(value, true);
  Apply(a + (b - a) * t);
}

void AlphaTween::Apply(float alpha) {
  _value = alpha;
  for (Graphics& g : graphics_)
    g.SetAlpha(alpha);
}

}  // namespace Veltrane::TesselonEngine::Tween
