#pragma once
// MenuWidget: a part of an overlay's content, bound at creation to the nearest overlay on its own
// object or above it. UpdateWidget is the refresh a widget offers its overlay.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Veltrane::TesselonEngine::Menu {

class MenuOverlay;

class MenuWidget : public engine::Component {
 public:
  // The overlay this widget belongs to; null before creation or when there is none above it.
  MenuOverlay* GetMenuOverlay() const;
  virtual void UpdateWidget() {}

 protected:
  MenuWidget() = default;
  void OnCreated() override;

 private:
  // A component handle: the overlay type includes this header, not the other way round.
  engine::Handle<engine::Component> menuOverlay;
};

}  // namespace Veltrane::TesselonEngine::Menu
