#pragma once
// CanvasSaveArea: Anchors = the safe area divided by the screen size, when started.

#include <memory>

#include "engine/core/component.h"

class CanvasSaveArea : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;
};
