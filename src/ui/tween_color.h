#pragma once
// ColorTween: tints its graphics (see Graphics). With `changeAlpha` off each part keeps its own
// alpha. `OnColorUpdate` hears every applied colour before the graphics are written.

#include "engine/core/math.h"
#include "ui/tween_event.h"
#include "ui/tween_graphics_base.h"

namespace Veltrane::TesselonEngine::Tween {

class ColorTween : public GraphicsTween {
 public:
  ColorTween() = default;

  // Editor values.
  bool changeAlpha = true;
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();
  TweenEvent<engine::Color> OnColorUpdate;

  engine::Color AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(engine::Color color);

  engine::Color _value = engine::Color::White();
};

}  // namespace Veltrane::TesselonEngine::Tween
