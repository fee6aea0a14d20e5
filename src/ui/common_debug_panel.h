#pragma once
// DebugPanel: an empty marker component on the debug panel's object; it does nothing.

#include <memory>

#include "engine/core/component.h"

class DebugPanel : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
};
