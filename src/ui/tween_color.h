#pragma once
// ColorTween: tints its graphics (see Graphics). With `changeAlpha` off each part keeps its own
// alpha. `OnColorUpdate` hears every applied colour before the graphics are written.

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "ui/tween_base.h"
#include "ui/tween_event.h"
#include "ui/tween_graphics.h"

namespace Veltrane::TesselonEngine::Tween {

class ColorTween : public TweenBase {
 public:
  ColorTween() = default;

  // Editor values. An empty list (the default) tints the tween's own object; absent tints nothing.
  std::optional<std::vector<engine::Handle<engine::GameObject>>> customObjects =
      std::vector<engine::Handle<engine::GameObject>>{};
  bool propagate = false;
  bool changeAlpha = true;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();
  TweenEvent<engine::Color> OnColorUpdate;

  const std::vector<Graphics>& graphics() const { return graphics_; }
  engine::Color AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Color color);

  std::vector<Graphics> graphics_;
  engine::Color _value = engine::Color::White();
};

}  // namespace Veltrane::TesselonEngine::Tween
