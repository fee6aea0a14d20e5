#pragma once
// SaveAreaAutoFit: Anchors x 0 to 1, y from the safe area's bottom to its top, when started.

#include <memory>

#include "engine/core/component.h"

class SaveAreaAutoFit : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;
};
