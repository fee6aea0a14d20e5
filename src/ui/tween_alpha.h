#pragma once
// AlphaTween: fades the alpha of its graphics (see Graphics for which part of each object is
// written, GraphicsTween for which objects).

#include "ui/tween_graphics_base.h"

namespace Veltrane::TesselonEngine::Tween {

class AlphaTween : public GraphicsTween {
 public:
  AlphaTween() = default;

  // Editor values.
  float from = 0.0f;
  float to = 1.0f;
  // The last alpha applied (or read at initialisation).
  float AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(float alpha);

  float _value = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Tween
