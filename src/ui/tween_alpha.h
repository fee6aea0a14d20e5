#pragma once
// AlphaTween: fades the alpha of its graphics (see Graphics for which part of each object is
// written). The graphics are collected once, at initialisation, so objects added later are not
// faded.

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "ui/tween_base.h"
#include "ui/tween_graphics.h"

namespace Veltrane::TesselonEngine::Tween {

class AlphaTween : public TweenBase {
 public:
  AlphaTween() = default;

  // Editor values. An empty list (the default) fades the tween's own object; absent fades nothing.
  std::optional<std::vector<engine::Handle<engine::GameObject>>> customObjects =
      std::vector<engine::Handle<engine::GameObject>>{};
  bool propagate = false;
  float from = 0.0f;
  float to = 1.0f;

  const std::vector<Graphics>& graphics() const { return graphics_; }
  // The last alpha applied (or read at initialisation).
  float AppliedValue() const { return _value; }

  using TweenBase::AtProgress;
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnReset() override { Apply(from); }
  void OnInitialized() override;
  void AtProgress(float value, PlaybackDirection direction) override;

 private:
  void Apply(float alpha);

  std::vector<Graphics> graphics_;
  float _value = 0.0f;
};

}  // namespace Veltrane::TesselonEngine::Tween
